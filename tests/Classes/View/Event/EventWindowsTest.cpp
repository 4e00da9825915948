// The reward lists of a score event and the windows that hold them: rank
// brackets with their texts, heights and items, the one-rank list of a past
// event, the stage list; the stage-reached popup with its thresholds, bar and
// buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Task/TaskStage.h"
#include "Constants/ui/widget_util.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Event/EventManager.h"
#include "View/Event/EventRewardReachWindowWidget.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventRewardInfoWindow.h"
#include "View/Event/NewEventRewardScrollLayer.h"
#include "ui/LoadingBar.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Event 41 is sent in as a server answer, and the lists and windows that read it back from the
// shared EventDataManager are checked as drawn. items() and bracket() build the nested reward
// maps, and SetUp passes them on through receive("egei"). A test then creates a list or window,
// adds it to the scene, gives it the event id and looks its widgets up by name. Item n of a list
// has 1500 * n pieces, so 1500, 3000 and 4500 tell the positions apart. The store is reset before
// and after each test because it outlives the fixture.
Value items(int count) {
    ValueVector list;
    for (int i = 0; i < count; ++i) list.push_back(Value(ValueMap{{"id", Value(200001)}, {"nums", Value(1500 * (i + 1))}}));
    return Value(ValueMap{{"item_array", Value(list)}});
}
// Equal bounds read as one rank ("Rank 1"), different ones as a span ("Rank 11 - 1,000"). The
// count of items sets how tall the row becomes.
Value bracket(int min, int max, int count) {
    return Value(ValueMap{{"min", Value(min)}, {"max", Value(max)}, {"reward_content", items(count)}});
}

class EventWindowsTest : public TaskStage {
protected:
    void SetUp() override {
        TaskStage::SetUp();
        EventDataManager::getInstance()->resetAllData();
        // Asked for before receive(), so that the manager exists by the time the answer arrives.
        ASSERT_NE(EventManager::getInstance(), nullptr);
        // The numbers are tied to the checks below: a score of 5000 equals the second of three
        // targets, the two brackets hold one and two items, and the two stages hold three and
        // four. Stage indexes 0 and 1 are therefore the only valid ones.
        receive("egei",
                {{"event_info",
                  Value(ValueVector{Value(ValueMap{
                      {"event_id", Value(41)}, {"type", Value(2)}, {"status", Value(2)}, {"name", Value("Hunt")},
                      {"my_score", Value(5000)}, {"starttime", Value(900)}, {"endtime", Value(9000)},
                      {"target_score", Value(ValueVector{Value(1000), Value(5000), Value(20000)})},
                      {"rank_reward_contents", Value(ValueVector{bracket(1, 1, 1), bracket(11, 1000, 2)})},
                      {"reward_contents", Value(ValueVector{items(3), items(4)})}})})},
                 {"coming_event_info", Value(ValueVector{})}});
    }
    void TearDown() override {
        EventDataManager::getInstance()->resetAllData();
        TaskStage::TearDown();
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<none>";
    }
};

TEST_F(EventWindowsTest, AllRankRowsNameTheirBracketsAndGrowWithTheirItems) {
    auto* list = NewEventRewardScrollLayer::createRewardLayer(NewEventRewardScrollLayer::kAllRank);
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    list->setEventId(41);
    // The rows are built here from the event id, so the id has to be set first.
    list->updateScrollLayer();
    ASSERT_EQ(list->getRows().size(), 2u);
    EXPECT_EQ(textOf(list->getRows()[0], "Label_1"), "Rank 1");
    EXPECT_EQ(textOf(list->getRows()[1], "Label_1"), "Rank 11 - 1,000");
    // One item gives 90 and two give 140: each item adds 50 to a fixed 40. The spacing of the
    // copied items below is the same 50.
    EXPECT_FLOAT_EQ(ui_get_child_widget(list->getRows()[0], "Image_bg")->getContentSize().height, 90);
    EXPECT_FLOAT_EQ(ui_get_child_widget(list->getRows()[1], "Image_bg")->getContentSize().height, 140);
    // The second row stands 90 + 10 below the first.
    EXPECT_FLOAT_EQ(list->getRows()[0]->getPositionY() - list->getRows()[1]->getPositionY(), 100);
    // The copies of all rows lie in one flat list, 1 + 2 = 3, so indexes 1 and 2 are the items of
    // the second bracket.
    ASSERT_EQ(list->getCopiedItems().size(), 3u);
    EXPECT_FLOAT_EQ(list->getCopiedItems()[1]->getPositionY() - list->getCopiedItems()[2]->getPositionY(), 50);
    // The second item of its bracket has 1500 * 2 = 3000 pieces.
    EXPECT_EQ(textOf(list->getCopiedItems()[2], "Label_name_sl"), "3.0K") << "compact counts";
    // Leaving the scene removes every copied row item.
    std::vector<engine::Widget*> copies = list->getCopiedItems();
    // The extra reference keeps each copy alive once the list has left the scene, so that its
    // parent can still be read. The release in the loop below balances it.
    for (engine::Widget* copy : copies) copy->retain();
    list->removeFromParent();
    for (engine::Widget* copy : copies) {
        EXPECT_EQ(copy->getParent(), nullptr);
        copy->release();
    }
}

TEST_F(EventWindowsTest, AMissingEventOrAStagePastTheEndGivesAnEmptyList) {
    struct Case {
        const char* label;
        int mode;
        int eventId;
        int stage;
        std::size_t copies;
    };
    // Event 41 arrived as a current event, so the single-rank mode, which looks among past events,
    // finds nothing for it. The last case is the one with a result: stage 0 holds items(3), hence
    // three copies.
    for (const Case& c : {Case{"unknown event", NewEventRewardScrollLayer::kAllRank, 99, 0, 0},
                          Case{"unknown past event", NewEventRewardScrollLayer::kSingleRank, 41, 0, 0},
                          Case{"stage past the end", NewEventRewardScrollLayer::kStage, 41, 2, 0},
                          Case{"negative stage", NewEventRewardScrollLayer::kStage, 41, -1, 0},
                          Case{"third stage items", NewEventRewardScrollLayer::kStage, 41, 0, 3}}) {
        SCOPED_TRACE(c.label);
        auto* list = NewEventRewardScrollLayer::createRewardLayer(c.mode);
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        engine::Widget* item = nullptr;
        createWidget(item, "new/Popup_window_new_04_1", engine::Vec2(0, 0));
        // Every case gets the template panel, and before updateScrollLayer(), so a count of zero
        // comes from the missing data and not from a missing template.
        list->setBaseItem(ui_get_child_widget(item, "Panel_22"));
        list->setEventId(c.eventId);
        list->setStage(c.stage);
        list->updateScrollLayer();
        EXPECT_EQ(list->getCopiedItems().size(), c.copies);
        list->removeFromParent();
    }
    // A mode outside the known ones gives no layer at all, unlike missing data, which gives an
    // empty one.
    EXPECT_EQ(NewEventRewardScrollLayer::createRewardLayer(9), nullptr);
}

TEST_F(EventWindowsTest, TheStagePopupShowsTheStageThresholdsBarAndItsItems) {
    auto* window = EventRewardReachWindowWidget::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    // The last argument is the stage counted from zero: 0 reads "Stage 1 reached!" in the title,
    // while the payload keeps 0.
    window->showRewardReach(2, 41, 5000, 0);
    engine::Widget* root = window->getRoot();
    ASSERT_NE(root, nullptr);
    engine::Widget* panel = ui_get_child_widget(root, "Panel_2");
    EXPECT_EQ(textOf(panel, "Label_top"), "Stage 1 reached!");
    EXPECT_EQ(textOf(panel, "Label_11"), "1,000");
    EXPECT_EQ(textOf(panel, "Label_13"), "20,000");
    // The bar moves to its value over time, so 0.8 seconds pass before it is read.
    stagefixture::step(0.1f, 8);
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, "ProgressBar_1"));
    // The three targets split the bar into equal thirds. A score of 5000 fills the first two, 2 /
    // 3 = 66.67, although it is only a quarter of 20000.
    EXPECT_NEAR(bar->getPercent(), 66.67, 0.1) << "the score at the second threshold";
    ASSERT_NE(window->getList(), nullptr);
    EXPECT_EQ(window->getList()->getCopiedItems().size(), 3u);
    // The same 3000 that a rank row shortens to "3.0K" is written out here.
    EXPECT_EQ(textOf(window->getList()->getCopiedItems()[1], "Label_16"), "3,000");
    EXPECT_EQ(window->getPayload().at("achieve_stage").asInt(), 0);
    // Only its buttons act: "Button_down" closes it and opens the event list.
    EXPECT_FALSE(window->onClickAndClose(nullptr));
    engine::Touch touch;
    const engine::Vec2 at = ui_get_child_widget(root, "Button_down")->convertToWorldSpace(engine::Vec2(100, 30));
    // The touch carries the same spot twice, once in world coordinates and once with y measured
    // from the opposite edge.
    touch.setTouchInfo(0, at, engine::Vec2(at.x, kHeight - at.y));
    EXPECT_TRUE(window->onClickAndClose(&touch));
    frames(2);
    EXPECT_NE(screenAt(NewEventEntranceLayer::kTag), nullptr);
}

TEST_F(EventWindowsTest, TheAllRankWindowHangsItsListUnderItsHeader) {
    auto* window = NewEventRewardInfoWindow::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    window->showAllRankRewardInfoWindow(41);
    EXPECT_EQ(textOf(window->getRoot(), "Label_1"), "Rank Rewards");
    ASSERT_NE(window->getHeader(), nullptr);
    EXPECT_EQ(textOf(window->getHeader(), "Label_name"), "Rewards by rank");
    ASSERT_NE(window->getList(), nullptr);
    EXPECT_EQ(window->getList()->getRows().size(), 2u);
    EXPECT_FALSE(window->onClickAndStay(nullptr));
    // As drawn: the header and each row's band in the middle of the window's
    // width, the first row under the header.
    const auto box = [](const engine::Node* node) {
        // Takes the node's own rectangle into world space, so that nodes under different parents
        // can be compared.
        return node->getNodeToWorldTransform().apply(
            engine::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
    };
    const auto middle = [](const engine::Rect& r) { return r.origin.x + r.size.width / 2; };
    const engine::Rect frame = box(window->getRoot());
    const engine::Rect head = box(window->getHeader());
    EXPECT_NEAR(middle(head), middle(frame), 1);
    for (engine::Widget* row : window->getList()->getRows()) {
        const engine::Rect band = box(ui_get_child_widget(row, "Image_bg"));
        EXPECT_NEAR(middle(band), middle(frame), 1);
        // World y grows upwards, so the top edge of a row must not pass the bottom edge of the
        // header; one unit is allowed for rounding.
        EXPECT_LE(band.origin.y + band.size.height, head.origin.y + 1);
        // No row may hang out below the window.
        EXPECT_GE(band.origin.y, frame.origin.y);
    }
    auto* other = NewEventRewardInfoWindow::create();
    scene->addChild(other);
    other->showRankRewardInfoWindow(41, 2, 5, "Ann");
    EXPECT_EQ(textOf(ui_get_child_widget(other->getHeader(), "Panel_2"), "Label_02"), "Ann")
        << "a player's name shows as written";
}

}  // namespace
