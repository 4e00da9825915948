// The alliance war list screen and its table over the shipped layouts: the
// list asked for ("gawl", "swlu") once the alliance atlas has loaded, every
// end of the wait (the answer, a push, a refusal, 30 s), the tabs and their
// badges, the rows of each side, an ended war refreshing the list, and the
// subscription ended on closing.
#include "View/NewAlliance/War/NewAllianceWarLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "Controller/AllianceController.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Handler/GetAllianceWarListHandler.h"
#include "Logic/Alliance/Handler/PushAllianceWarHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/NewAlliance/War/AllianceWarTabWidget.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "WarStage.h"
#include "PictureFile.h"

namespace war_test {
namespace {

// The fixture plays the server through the handlers and reads back what the screen sent from
// transport_, which keeps requests until a test clears it. Notices that the screen and its table
// post are gathered in posts.
class NewAllianceWarLayerTest : public WarStage {
protected:
    void SetUp() override {
        WarStage::SetUp();
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        for (const char* name : {AllianceController::kWarShowed, AllianceWarListTableViewLayer::kListRefresh}) {
            // The name is captured by value, so each observer adds its own notice to posts, in the
            // order they arrive.
            centre.addObserver(this, [this, name](const engine::Notice&) { posts.push_back(name); }, name);
        }
    }
    void TearDown() override {
        // The observers hold this and write to posts, so they are removed before the stage is
        // taken down.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        WarStage::TearDown();
    }

    // Opened as the main scene opens it, the atlas loaded.
    NewAllianceWarLayer* open() {
        // The order matters: the side is chosen while the atlas is still missing, and the loaded
        // notice then sets off the list request. The layer comes back still waiting, with one
        // "gawl" and one "swlu" sent, so a test has to end the wait itself. The zero step runs a
        // frame without letting time pass.
        NewAllianceWarLayer* layer = NewAllianceWarLayer::create();
        EXPECT_NE(layer, nullptr);
        scene_->addChild(layer, NewAllianceWarLayer::kTag, NewAllianceWarLayer::kTag);
        layer->updateWars(WAR_TAG_ATTACK);
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        director().step(0.0f);
        return layer;
    }
    static void answerList(const std::vector<War>& wars) {
        engine::ValueVector list;
        for (const War& w : wars) list.push_back(engine::Value(warMap(w)));
        GetAllianceWarListHandler::getInstance()->handle({{"alliance_war_list", list}});
        director().step(0.0f);
    }
    static void refuseList() {
        // A status of 400 makes the handler take this as an error answer, not as an empty list.
        GetAllianceWarListHandler::getInstance()->handle({{"response_status", 400}, {"response_c", 7}});
        director().step(0.0f);
    }
    static void push(const War& w) {
        PushAllianceWarHandler::getInstance()->handle(
            {{"operation", "ADD"}, {"war_id", w.id}, {"war_data", warMap(w)}});
        director().step(0.0f);
    }
    // "gawl:war_tag" and "swlu:type" of every request sent.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& r : transport_.sent()) {
            const engine::ValueMap& p = r.getParams();
            if (r.getCommand() == "gawl") out.push_back("gawl:" + std::to_string(p.at("war_tag").asInt()));
            if (r.getCommand() == "swlu") {
                out.push_back("swlu:" + std::to_string(p.at("type").asInt()) + ":" + p.at("alliance_id").asString());
            }
        }
        return out;
    }
    // waiting() and idle() are not plain opposites: the loading flag, the spinner and the dim
    // layer must all agree. A wait that ended but left its spinner behind fails both.
    static bool waiting(NewAllianceWarLayer* layer) {
        return layer->isLoading() && layer->getSpinner() != nullptr && layer->getDimLayer()->isVisible();
    }
    static bool idle(NewAllianceWarLayer* layer) {
        return !layer->isLoading() && layer->getSpinner() == nullptr && !layer->getDimLayer()->isVisible();
    }
    bool tapTab(NewAllianceWarLayer* layer, const char* tab) {
        // Image_6 is the picture of a tab that is not chosen; the chosen one shows Image_5. The
        // touch is made on Image_6 in either case, which lets a test tap the chosen tab too.
        engine::Widget* panel = ui_get_child_widget(layer->getTabBar()->getRoot(), tab);
        return layer->onClick(touchOn(ui_get_child_widget(panel, "Image_6")));
    }
    // The ids come in row order and include the closing row, which stands last.
    static std::vector<int> rows(NewAllianceWarLayer* layer) {
        return std::vector<int>(layer->getWarList()->getWarIds().begin(), layer->getWarList()->getWarIds().end());
    }

    std::vector<std::string> posts;
};

// The closing row is an item like the wars but carries this id in place of a war's, so tests use
// it to tell the two apart.
constexpr int kClosing = AllianceWarItemWidget::MORE_INFO_ID;

TEST_F(NewAllianceWarLayerTest, TheListIsAskedForOnceTheAtlasHasLoadedAndTheAnswerEndsTheWait) {
    // open() is not used here, since the test has to look between updateWars() and the loaded
    // notice, when nothing may have been sent.
    NewAllianceWarLayer* layer = NewAllianceWarLayer::create();
    scene_->addChild(layer, NewAllianceWarLayer::kTag, NewAllianceWarLayer::kTag);
    layer->updateWars(WAR_TAG_ATTACK);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(layer->getWarTag(), WAR_TAG_ATTACK);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    director().step(0.0f);
    EXPECT_EQ(sent(), (std::vector<std::string>{"gawl:0", "swlu:0:a1"}));
    EXPECT_EQ(params(0).at("page").asInt(), 0);
    ASSERT_TRUE(waiting(layer));
    const float before = layer->getSpinner()->getRotation();
    frames(2);
    // The spinner turns 30 degrees a frame, so two frames add 60.
    EXPECT_FLOAT_EQ(layer->getSpinner()->getRotation(), before + 60);
    EXPECT_TRUE(layer->isSelfRequesting());
    EXPECT_EQ(layer->getWarList(), nullptr);

    // War 1 is an attack of the player's alliance and war 2, by "other", a defence, so the attacks
    // tab lists war 1 and the closing row.
    answerList({{1}, {2, kStartMs + 60000, "other"}});
    EXPECT_TRUE(idle(layer));
    ASSERT_NE(layer->getWarList(), nullptr);
    EXPECT_EQ(rows(layer), (std::vector<int>{1, kClosing}));
    EXPECT_EQ(posts, std::vector<std::string>{"ui_alliance_war_showed"});
}

TEST_F(NewAllianceWarLayerTest, EveryEndOfTheWaitFreesTheTabs) {
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"a push", [] { push({5}); }},
        {"a refusal", [] { refuseList(); }},
        {"no answer in 30 s",
         [] {
             // The clock moves by the whole limit at once, and the frame after it lets the layer
             // notice.
             advance(RequestWait::kTimeoutMs);
             frames(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the layer at the end of a pass sends an "swlu" of its own; clearing here keeps
        // it out of the next pass's counts.
        transport_.clear();
        NewAllianceWarLayer* layer = open();
        ASSERT_TRUE(waiting(layer));
        // While the list is out a tab tap sends nothing.
        EXPECT_TRUE(tapTab(layer, "Panel_11"));
        // The two requests are those of opening; the tap is taken but adds none.
        EXPECT_EQ(sent().size(), 2u);
        c.end();
        EXPECT_TRUE(idle(layer));
        EXPECT_TRUE(tapTab(layer, "Panel_11"));
        EXPECT_EQ(layer->getWarTag(), WAR_TAG_DEFENCE);
        // The second pair comes from the tap after the wait: "gawl:1" asks for the defences, and
        // "swlu" is sent again with it.
        EXPECT_EQ(sent(), (std::vector<std::string>{"gawl:0", "swlu:0:a1", "gawl:1", "swlu:0:a1"}));
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(NewAllianceWarLayerTest, APushBeforeTheAnswerMakesTheListAndTabsSwitchTheSide) {
    NewAllianceWarLayer* layer = open();
    // No list has been answered yet, so the pushed war alone has to end the wait and create the
    // table.
    push({3});
    ASSERT_NE(layer->getWarList(), nullptr);
    EXPECT_EQ(rows(layer), (std::vector<int>{3, kClosing}));
    transport_.clear();

    // The chosen tab sends nothing.
    EXPECT_TRUE(tapTab(layer, "Panel_10"));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(tapTab(layer, "Panel_11"));
    EXPECT_EQ(sent(), (std::vector<std::string>{"gawl:1", "swlu:0:a1"}));
    engine::Widget* defenceTab = ui_get_child_widget(layer->getTabBar()->getRoot(), "Panel_11");
    EXPECT_TRUE(shown(defenceTab, "Image_5"));
    EXPECT_FALSE(shown(defenceTab, "Image_6"));
    // War 3 is an attack and belongs to the other tab, war 4 is a running defence, and war 6 ended
    // one millisecond before the current time.
    answerList({{3}, {4, kStartMs + 60000, "other"}, {6, kStartMs - 1, "other"}});
    // The ended defence is not listed.
    EXPECT_EQ(rows(layer), (std::vector<int>{4, kClosing}));
    EXPECT_EQ(layer->getWarList()->getWarTag(), WAR_TAG_DEFENCE);
}

TEST_F(NewAllianceWarLayerTest, BadgesShowTheCountsAboveZero) {
    // Image_13 and Label_15 are the badge of the attacks, Image_15 and Label_17 that of the
    // defences. A count of 0 hides both picture and number.
    GameUser::getInstance()->addTips({{"alliance_war_attack_nums", 0}, {"alliance_war_defense_nums", 12}});
    NewAllianceWarLayer* layer = open();
    engine::Widget* root = layer->getTabBar()->getRoot();
    EXPECT_EQ(text(root, "Label_14"), "Attacks");
    EXPECT_EQ(text(root, "Label_16"), "Defences");
    EXPECT_FALSE(shown(root, "Image_13"));
    EXPECT_FALSE(shown(root, "Label_15"));
    EXPECT_TRUE(shown(root, "Image_15"));
    EXPECT_EQ(text(root, "Label_17"), "12");
    // The counts are swapped between the sides, and the answer that follows brings the badges up
    // to date, so both showing and hiding are tested on each tab's picture.
    GameUser::getInstance()->addTips({{"alliance_war_attack_nums", 2}, {"alliance_war_defense_nums", 0}});
    answerList({});
    EXPECT_TRUE(shown(root, "Image_13"));
    EXPECT_EQ(text(root, "Label_15"), "2");
    EXPECT_FALSE(shown(root, "Image_15"));
}

TEST_F(NewAllianceWarLayerTest, RowsShowEachSideAndNamesAsTheyAre) {
    War attack{1};
    // An empty short name must leave out its brackets as well, where the defence shows "(AB)Ann".
    // The name is all digits, like the ids of texts, and must be shown as it is instead of being
    // looked up.
    attack.attackerShort = "";
    attack.attacker = "135167";
    attack.type = 3;
    War defence{2, kStartMs + 60000, "other"};
    defence.defenderShort = "DF";
    NewAllianceWarLayer* layer = open();
    answerList({attack, defence});
    frames(1);
    const struct {
        WarTag tag;
        const char* attacker;
        const char* target;
        const char* troops;
        const char* status;
    } cases[] = {
        {WAR_TAG_ATTACK, "Attacker: 135167", "Target: Bob", "1,200/5,000", "Marching"},
        {WAR_TAG_DEFENCE, "Attacker: (AB)Ann", "Target: (DF)Bob", "300/4,000", "Gathering"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The table is switched directly; a tap on the tab would ask for the list again and start
        // a new wait.
        layer->getWarList()->updateWars(c.tag, true);
        frames(1);
        ASSERT_EQ(layer->getWarList()->getWarIds().size(), 2u);
        AllianceWarItemWidget* row = nullptr;
        AllianceWarItemWidget* closing = nullptr;
        // The visible items come without a promised order or type, so other widgets are skipped
        // and the two rows are told apart by war id.
        for (const auto& entry : layer->getWarList()->getVisibleItems()) {
            auto* item = dynamic_cast<AllianceWarItemWidget*>(entry.second);
            if (item == nullptr) continue;
            (item->getWarId() == kClosing ? closing : row) = item;
        }
        ASSERT_NE(row, nullptr);
        ASSERT_NE(closing, nullptr);
        EXPECT_EQ(text(row->getWarRow(), "Label_11"), c.attacker);
        EXPECT_EQ(text(row->getWarRow(), "Label_12"), c.target);
        EXPECT_EQ(text(row->getWarRow(), "Label_10"), c.troops);
        EXPECT_EQ(text(row->getWarRow(), "Label_13"), c.status);
        // With a war listed the closing row says nothing but offers the war hall.
        EXPECT_FALSE(shown(closing->getClosingRow(), "Label_4"));
        EXPECT_TRUE(shown(closing->getClosingRow(), "Button_2"));
    }
}

// A war's share of time passed is taken in a type wide enough for any two
// 64-bit times from the answer, whole percents as ever.
TEST_F(NewAllianceWarLayerTest, WarsOfTimesAtTheLimitsShowTheirProgress) {
    // From the lowest to the highest 64-bit time the span is 2 to the power 64 minus 1, which a
    // signed 64-bit number cannot hold. The current time lies close to the middle, hence 50.
    War whole{1, std::numeric_limits<int64_t>::max()};
    whole.start = std::numeric_limits<int64_t>::min();
    // Here the span itself fits, but the time passed times 100 is about 4 x 10^20 and would
    // overflow. The share is just under 1, and whole percents cut it to 99, not 100.
    War longAgo{2, kStartMs + 60000};
    longAgo.start = -4000000000000000000;
    // An everyday war for comparison: 10 s passed of 40 s give 25.
    War usual{3, kStartMs + 30000};
    usual.start = kStartMs - 10000;
    NewAllianceWarLayer* layer = open();
    answerList({whole, longAgo, usual});
    frames(1);
    // Percents are kept by war id, so the check does not depend on the order of the visible items.
    std::map<int, float> percents;
    for (const auto& entry : layer->getWarList()->getVisibleItems()) {
        auto* item = dynamic_cast<AllianceWarItemWidget*>(entry.second);
        if (item == nullptr || item->getWarId() == kClosing) continue;
        engine::LoadingBar* bar = ui_get_child_loadingbar(item->getWarRow(), AllianceWarItemWidget::Names::kProgress);
        ASSERT_NE(bar, nullptr);
        percents[item->getWarId()] = bar->getPercent();
    }
    EXPECT_EQ(percents, (std::map<int, float>{{1, 50.0f}, {2, 99.0f}, {3, 25.0f}}));
}

TEST_F(NewAllianceWarLayerTest, AnEndedWarRebuildsTheListAndAsksAgain) {
    NewAllianceWarLayer* layer = open();
    answerList({{1, kStartMs + 5000}, {2, kStartMs + 60000}});
    EXPECT_EQ(rows(layer), (std::vector<int>{1, 2, kClosing}));
    transport_.clear();
    posts.clear();
    // The clock lands exactly on the end of war 1, which already counts as ended; war 2 has 55 s
    // left and stays.
    advance(5000);
    frames(10);
    EXPECT_EQ(rows(layer), (std::vector<int>{2, kClosing}));
    EXPECT_EQ(posts, std::vector<std::string>{"ui_alliance_war_list_refresh"});
    // The table's refresh notice makes the layer ask for the same side again, so the rebuilt list
    // is shown while a new answer is awaited.
    EXPECT_EQ(sent(), (std::vector<std::string>{"gawl:0", "swlu:0:a1"}));
    EXPECT_TRUE(waiting(layer));
    // Another refresh while that list is out sends nothing; its answer ends the wait.
    transport_.clear();
    engine::NotificationCenter::getInstance().postNotification(AllianceWarListTableViewLayer::kListRefresh);
    EXPECT_TRUE(sent().empty());
    answerList({{2, kStartMs + 60000}});
    EXPECT_TRUE(idle(layer));
}

TEST_F(NewAllianceWarLayerTest, NoWarsLeavesTheClosingRowAsHighAsTheView) {
    NewAllianceWarLayer* layer = open();
    answerList({});
    frames(1);
    ASSERT_EQ(rows(layer), std::vector<int>{kClosing});
    // With no wars the closing row takes all the height the table has: the view less the resource
    // menu and the two fixed parts.
    const float view = kViewHeight - getUIResourceMenuHeight() - 100 - 150;
    EXPECT_FLOAT_EQ(AllianceWarItemWidget::getHeight(0, kClosing), view);
    AllianceWarItemWidget* closing = nullptr;
    for (const auto& entry : layer->getWarList()->getVisibleItems()) {
        if (auto* item = dynamic_cast<AllianceWarItemWidget*>(entry.second)) closing = item;
    }
    ASSERT_NE(closing, nullptr);
    // This text appears because no war is listed; with a war above it the closing row hides the
    // label.
    EXPECT_EQ(text(closing->getClosingRow(), "Label_4"), "Your alliance has no wars.");
    EXPECT_TRUE(shown(closing->getClosingRow(), "Label_4"));
    EXPECT_EQ(ui_get_child_button(closing->getClosingRow(), "Button_2")->getTitleText(), "Info");
    // Without a war hall the button does nothing.
    EXPECT_TRUE(closing->onClick(touchOn(ui_get_child_widget(closing->getClosingRow(), "Button_2"))));
}

TEST_F(NewAllianceWarLayerTest, ClosingEndsTheSubscription) {
    NewAllianceWarLayer* layer = open();
    answerList({});
    // Opening has sent its own "swlu:0:a1", so the list is cleared and the one request left to see
    // is the type 1 sent by closing.
    transport_.clear();
    layer->removeFromParent();
    frames(1);
    EXPECT_EQ(sent(), std::vector<std::string>{"swlu:1:a1"});
}

// The attacks tab with a rally and a team defence under way, the defences
// tab's badge counting one, drawn (to KC_ALLIANCE_WAR_LIST_PICTURE when set,
// which is how the picture under docs/pictures is made).
TEST_F(NewAllianceWarLayerTest, TheAttacksTabIsDrawn) {
    War rally{1, kStartMs + 95000};
    rally.attacker = "Ragna";
    rally.defender = "Hollow Keep";
    War gathering{2, kStartMs + 600000};
    gathering.type = 3;
    gathering.attacker = "Sigrun";
    gathering.defenderShort = "RK";
    gathering.defender = "Ridge";
    // This defence is by "other", so it gets no row on the attacks tab.
    War defence{3, kStartMs + 300000, "other"};
    defence.attackerShort = "FOE";
    NewAllianceWarLayer* layer = open();
    answerList({rally, gathering, defence});
    // Fifteen seconds give the bars some progress, while the shortest war still has 80 s to go. No
    // war ends, so no refresh starts and the layer stays idle for the picture.
    advance(15000);
    frames(2);
    EXPECT_TRUE(idle(layer));
    const std::string dump = scene_->dump();
    for (const char* part : {"Attacker: (AB)Ragna", "Target: (RK)Ridge", "1,200/5,000"}) {
        // A missing part prints the whole dump, so a failure shows what was drawn instead.
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    EXPECT_EQ(picture_file::write(scene_, "KC_ALLIANCE_WAR_LIST_PICTURE", "alliance_war_list").width, 640);
}

}  // namespace
}  // namespace war_test
