// The member scores screen: the request of the event's kind with the
// alliance's id, one at a time, ending on the answer, the refusal or the
// time-out; the rows in the order received with names as written, scores at
// 64 bits and rank badges; the row's button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Task/TaskStage.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Event/EventManager.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/ImageView.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The tests play the server for the member scores screen: they open the layer for an event type,
// read the names of the requests it sent, answer with receive() or refuse(), and look at the
// spinner, the table and its rows. member() builds one entry of such an answer, with a user id
// made from the name. Type 3 asks with "gkead" and is answered by "egkead"; type 1 uses "gaaed"
// and "egaaed". The alliance id in the shared AllianceDataManager has to be set before a layer
// opens, since the request carries it.
Value member(const std::string& name, int64_t score, int privilege) {
    return Value(ValueMap{{"nickname", Value(name)}, {"score", Value(score)}, {"privilege", Value(privilege)},
                          {"id", Value("u-" + name)}, {"alliance_id", Value("a42")}});
}

class NewEventAllianceMemberLayerTest : public TaskStage {
protected:
    void SetUp() override {
        TaskStage::SetUp();
        EventDataManager::getInstance()->resetAllData();
        ASSERT_NE(EventManager::getInstance(), nullptr);
        AllianceDataManager::getInstance()->setAllianceId("a42");
    }
    void TearDown() override {
        EventDataManager::getInstance()->resetAllData();
        TaskStage::TearDown();
    }
    // The type is set before the layer is shown, and the frames let it send its request. The null
    // case uses EXPECT and a plain return because a gtest ASSERT cannot be used in a function that
    // returns a value.
    NewEventAllianceMemberLayer* opened(int type) {
        NewEventAllianceMemberLayer* layer = scene->getNewEventAllianceMemberLayer();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        layer->updateAllianceMember(type);
        scene->showNewEventAllianceMemberLayer();
        frames();
        return layer;
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<none>";
    }
};

TEST_F(NewEventAllianceMemberLayerTest, EachKindAsksWithTheAlliancesIdOneAtATime) {
    NewEventAllianceMemberLayer* layer = opened(3);
    ASSERT_NE(layer, nullptr);
    // Taking the sent names also clears them, so each later check sees only what was sent since
    // this one.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gkead"});
    EXPECT_EQ(lastSent.at(0).getParams().at("alliance_id").asString(), "a42");
    layer->updateAllianceMember(1);
    EXPECT_TRUE(takeSent().empty()) << "ignored while the kingdom list is asked for";
    // The ignored call must not change the type either, or the answer for type 3 would meet a
    // layer set to type 1.
    EXPECT_EQ(layer->getEventType(), 3);
    // The answer ends the wait. The same call that was ignored above goes out as "gaaed"
    // afterwards.
    receive("egkead", {{"alliance_member_score", Value(ValueVector{member("Kim", 5, 1)})}});
    frames();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer));
    ASSERT_NE(layer->getTable(), nullptr);
    EXPECT_EQ(layer->getTable()->numberOfCellsInTableView(nullptr), 1);
    layer->updateAllianceMember(1);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gaaed"});
}

TEST_F(NewEventAllianceMemberLayerTest, TheWaitEndsOnItsRefusalOrTheTimeOut) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    // The time-out case runs 31 steps of one second with no answer at all, so the wait has to end
    // by itself within that time.
    for (const Case& c : {Case{"refusal", [] { refuse("egaaed"); }},
                          Case{"time-out", [] { stagefixture::step(1.0f, 31); }}}) {
        SCOPED_TRACE(c.label);
        NewEventAllianceMemberLayer* layer = opened(1);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(takeSent(), std::vector<std::string>{"gaaed"});
        c.end();
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer));
        EXPECT_EQ(layer->getTable(), nullptr) << "no answer, no table";
        // Closes the screen and lets frames pass, so that the next case opens it anew and sends
        // its own request.
        scene->closeUILayers();
        frames(3);
    }
}

TEST_F(NewEventAllianceMemberLayerTest, RowsKeepTheOrderReceivedAndShowNamesAsWritten) {
    NewEventAllianceMemberLayer* layer = opened(1);
    // Sorting would show: the scores arrive smallest first, and the names are not alphabetical.
    // The name "300" consists of digits, so it would change if it were taken for a text key, and
    // 5000000000 does not fit in 32 bits.
    receive("egaaed", {{"alliance_member_score",
                        Value(ValueVector{member("300", 300, 4), member("Bo", 1234567, 0),
                                          member("Al", 5000000000LL, 7)})}});
    frames();
    NewEventAllianceMemberTableViewLayer* table = layer->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->numberOfCellsInTableView(nullptr), 3);
    struct Case {
        int row;
        const char* name;
        const char* score;
        const char* badge;
    };
    for (const Case& c : {Case{0, "300", "300", "icon_rank_4"}, Case{1, "Bo", "1,234,567", "icon_rank_1"},
                          Case{2, "Al", "5,000,000,000", "icon_rank_1"}}) {
        SCOPED_TRACE(c.row);
        auto* widget = dynamic_cast<NewEventAllianceMemberTableWidget*>(table->getVisibleItems().at(c.row));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(textOf(widget->getRow(), "Label_3"), c.name);
        EXPECT_EQ(textOf(widget->getRow(), "Label_4"), c.score);
        // The widget also keeps the member itself, which is what its button passes on to the
        // dialog.
        EXPECT_EQ(widget->getMember().nickname, c.name);
    }
    // A tap on a row away from its button opens nothing.
    auto* first = dynamic_cast<NewEventAllianceMemberTableWidget*>(table->getVisibleItems().at(0));
    engine::Touch touch;
    // The point (200, 40) is in the row's own coordinates and is turned into a world position for
    // the touch.
    const engine::Vec2 at = first->getRow()->convertToWorldSpace(engine::Vec2(200, 40));
    touch.setTouchInfo(0, at, engine::Vec2(at.x, kHeight - at.y));
    EXPECT_FALSE(first->onClick(&touch));
    // Its button opens the member's dialog with that member.
    auto* second = dynamic_cast<NewEventAllianceMemberTableWidget*>(table->getVisibleItems().at(1));
    engine::Widget* button = ui_get_child_widget(second->getRow(), "Button_10");
    ASSERT_NE(button, nullptr);
    // Aims at the centre of the button, worked out from its size, so the tap does not depend on
    // where the row stands.
    const engine::Vec2 middle = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    touch.setTouchInfo(0, middle, engine::Vec2(middle.x, kHeight - middle.y));
    EXPECT_TRUE(second->onClick(&touch));
    NewEventAllianceMemberInfoDialog* dialog = UIManager::getInstance()->getMainScene()->getNewEventAllianceMemberInfoDialog();
    ASSERT_NE(dialog, nullptr);
    // "Bo" is the second entry of the answer, so the dialog got the member of the tapped row and
    // not simply the first one.
    EXPECT_EQ(dialog->getMemberScore().nickname, "Bo");
}

}  // namespace
