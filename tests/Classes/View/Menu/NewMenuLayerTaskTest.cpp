// The HUD's task panel over the running main scene with the game's layout:
// the first recommended quest's text, the pulse and the guide animation, the
// task guide switch, the taps that point at a task, and the help icon's
// place.

#include <memory>
#include "TableReset.h"
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "Constants/ui/text.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/Quest/QuestDataManager.h"
#include "Plugin/HelpshiftSDK.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Menu/Side/MenuQuestWidget.h"
#include "2d/SkeletonNode.h"
#include "../../Plugin/RecordingSupportPlatform.h"
#include "Data/LocalDataManager.h"
#include "HudStage.h"
#include "Touches.h"
#include "Tutorial/TutorialUIManager.h"
#include "WidgetQueries.h"
#include "2d/SkeletonStore.h"
#include "core/NotificationCenter.h"
#include "ui/Layout.h"
#include "PlatformStandIn.h"

namespace {

using hud_test::HudStage;
using hud_test::textOf;

// Quests with plain hints; 3 leads to the go-to guide step 5000.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="quest_des">
    <row id="1" name="a"/>
    <row id="2" name="b" guidex=""/>
    <row id="3" name="c" guidex="5000" tips="quest three" type_view="9"/>
    <row id="7" tips="quest seven" type_view="9"/>
    <row id="8" tips="quest eight" type_view="9"/>
    <row id="9" tips="quest nine" type_view="9"/>
  </table>
  <table name="quest_detail">
    <row id="3" quest_id="3"/>
    <row id="7" quest_id="7"/>
    <row id="8" quest_id="8"/>
    <row id="9" quest_id="9"/>
  </table>
  <table name="tutorialx"><row id="5000" next="0" type="2"/></table>
</database>)";

// The quest store's recommended quests, as the player's quest answer brings them.
void recommend(const std::vector<int>& ids) {
    // Each call replaces the earlier list instead of adding to it: after {7, 8}, a call with {9}
    // leaves quest nine first, and an empty list leaves no recommended quest. The order of ids is
    // kept, which matters because the panel's text comes from the first one.
    engine::ValueVector list;
    for (int id : ids) list.push_back(engine::Value(engine::ValueMap{{"id", engine::Value(id)}}));
    QuestDataManager::getInstance()->fromValueMap({{"recommend", engine::Value(list)}});
}

// The tests write the quest store and then run frames or post notifications to see what the HUD
// makes of it. Quest data and the guide switch sit in process-wide singletons, so both are put
// back before and after each test. A test that sets them need not clean up itself.
class NewMenuLayerTaskTest : public HudStage {
protected:
    void SetUp() override {
        // The order matters: the tables must be on disk before the two config loads read them, and
        // all data must be in place before the base class sets up its stage.
        ASSERT_TRUE(tables.write(kDatabase));
        ConfigController::getInstance()->loadConfig();
        NewTutorialConfig::loadNewTutorialConfig();
        QuestDataManager::getInstance()->resetAllData();
        LocalDataManager::getInstance()->setTaskGuideOn(true);
        // Registers a fixture skeleton under the name the HUD uses for its guide animation, so
        // that getTaskArmature() can yield a real node without the game's own art.
        engine::SkeletonStore::getInstance().addFiles(
            NewMenuLayer::kTaskArmature, "mission_guide.png", "mission_guide.plist",
            std::string(KC_TEST_FIXTURES) + "/../../engine/fixtures/2d/skeleton/chest.json");
        HudStage::SetUp();
    }
    void TearDown() override {
        // The stage comes down first, while the quest data and the skeleton it may still use are
        // there.
        HudStage::TearDown();
        QuestDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        engine::SkeletonStore::getInstance().remove(NewMenuLayer::kTaskArmature);
        emptyTablesAtTheEngineReset();
        // The switch outlives the test, and one test here turns it off.
        LocalDataManager::getInstance()->setTaskGuideOn(true);
    }
    // Runs frames up to and including the next one that refreshes, which is the frame starting on
    // a multiple of ten. With the counter at 23, seven frames bring it to 30 and the eighth
    // refreshes. At 20 the inner term is 0, so a single frame is enough.
    void refresh() {
        const int start = hud()->getFrameCounter();
        step(1.0f / 60, (10 - start % 10) % 10 + 1);
    }
    engine::Widget* panel() { return dynamic_cast<engine::Widget*>(hud()->getTaskPanel()); }
    // The pulse is looked up by its action tag on the background image, not on the panel itself. A
    // missing image also counts as not pulsing.
    bool pulsing() {
        engine::Widget* background = ui_get_child_widget(panel(), "Image_bg");
        return background != nullptr && background->getActionByTag(NewMenuLayer::kTaskPulseTag) != nullptr;
    }
    // The quest the guide layer points the player to; 0 for none.
    int guidedQuest() { return scene->getGuideLayer()->getQuestId(); }

    // As a member it lives until after TearDown, so the written tables last for the whole test.
    TableDatabaseFile tables;
};

TEST_F(NewMenuLayerTaskTest, ThePanelIsMadeOnceAtTheEntranceWithItsCaptionAndAnEmptyText) {
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getParent(), hud());
    EXPECT_FLOAT_EQ(panel()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(panel()->getPositionY(), 150);
    EXPECT_EQ(panel()->getLocalZOrder(), NewMenuLayer::kTaskPanelZOrder);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(textOf(panel(), "Label_3"), game::ui::getText("200508"));
    // SetUp cleared the quest store and nothing has been recommended yet.
    EXPECT_EQ(textOf(panel(), "Label_4"), "");
    auto* target = dynamic_cast<engine::Layout*>(ui_get_child_widget(panel(), "Panel_6"));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getClippingType(), engine::ClippingType::Scissor);
    EXPECT_FALSE(target->isClippingEnabled());
    engine::Node* made = panel();
    hud()->initTaskPanel();
    EXPECT_EQ(panel(), made);
}

TEST_F(NewMenuLayerTaskTest, TheTextFollowsTheFirstQuestAndIsRewrittenOnlyWhenItsIdChanges) {
    recommend({7, 8});
    refresh();
    EXPECT_EQ(textOf(panel(), "Label_4"), "quest seven");
    EXPECT_TRUE(stagefixture::WidgetQueries::shown(panel(), "Label_4"));
    recommend({9});
    refresh();
    EXPECT_EQ(textOf(panel(), "Label_4"), "quest nine");
    // Unchanged: a text written meanwhile stays.
    ui_get_child_text(panel(), "Label_4")->setString("marker");
    refresh();
    EXPECT_EQ(textOf(panel(), "Label_4"), "marker");
    EXPECT_TRUE(pulsing());
    ASSERT_NE(hud()->getTaskArmature(), nullptr);
    EXPECT_TRUE(hud()->getTaskArmature()->isVisible());

    // With no quest left the label and the animation are hidden, not removed: the animation's node
    // can still be fetched below.
    recommend({});
    refresh();
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(panel(), "Label_4"));
    EXPECT_FALSE(pulsing());
    EXPECT_FALSE(hud()->getTaskArmature()->isVisible());
}

TEST_F(NewMenuLayerTaskTest, TheAnimationIsMadeLateBesideThePanelAndStaysHiddenInEditMode) {
    // The animation does not come with the panel; it takes a refresh with a quest to show before
    // the node exists.
    EXPECT_EQ(hud()->getTaskArmature(), nullptr);
    recommend({7});
    refresh();
    engine::Node* armature = hud()->getTaskArmature();
    ASSERT_NE(armature, nullptr);
    EXPECT_FLOAT_EQ(armature->getPositionX(), 170);
    EXPECT_FLOAT_EQ(armature->getPositionY(), 260);
    EXPECT_EQ(armature->getLocalZOrder(), NewMenuLayer::kTaskPanelZOrder + 1);
    engine::NotificationCenter::getInstance().postNotification("ui_enter_building_edit_mode");
    refresh();
    EXPECT_FALSE(armature->isVisible());
    EXPECT_FALSE(panel()->isVisible());
    engine::NotificationCenter::getInstance().postNotification("ui_did_exit_building_edit_mode");
    refresh();
    EXPECT_TRUE(armature->isVisible());
    // Edit mode only hid the node. The pointer taken before it is still the one in use, so no
    // second animation was made.
    EXPECT_EQ(hud()->getTaskArmature(), armature);
}

TEST_F(NewMenuLayerTaskTest, ARunningTutorialStepStopsThePulseAndTheAnimation) {
    recommend({7});
    TutorialUIManager::getInstance()->forceUpdateTutorial(5000);
    // Without a step actually running, the missing pulse and animation below would prove nothing.
    ASSERT_NE(TutorialUIManager::getInstance()->getNewTutorialConfig(), nullptr);
    refresh();
    EXPECT_FALSE(pulsing());
    // Null rather than hidden, because no earlier refresh in this test had a chance to make it.
    EXPECT_EQ(hud()->getTaskArmature(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    TutorialUIManager::getInstance()->finishTutorialGoTo();
    ASSERT_EQ(TutorialUIManager::getInstance()->getNewTutorialConfig(), nullptr);
    refresh();
    EXPECT_TRUE(pulsing());
    EXPECT_NE(hud()->getTaskArmature(), nullptr);
}

TEST_F(NewMenuLayerTaskTest, TurningTheGuideSwitchOffHidesThePanelAndItTakesNoMoreTaps) {
    // Quest 3 has a guide, so a tap on its target would normally be taken. The refusal at the end
    // therefore comes from the switch and not from the quest.
    recommend({3});
    refresh();
    ASSERT_TRUE(pulsing());
    LocalDataManager::getInstance()->setTaskGuideOn(false);
    engine::NotificationCenter::getInstance().postNotification("ui_task_panel_show_or_hide");
    // The panel goes with the notification itself, before any frame runs.
    EXPECT_FALSE(panel()->isVisible());
    refresh();
    EXPECT_FALSE(pulsing());
    EXPECT_FALSE(hud()->getTaskArmature()->isVisible());
    stagefixture::Touches touches(scene_test::kViewHeight);
    // Shown by hand, with no frame after it, so that being hidden cannot be the reason the tap is
    // refused.
    panel()->setVisible(true);
    EXPECT_FALSE(hud()->onTaskPanelClicked(touches.on(panel(), "Panel_6")));
}

TEST_F(NewMenuLayerTaskTest, ATapOnTheTargetShowsTheGuideOfTheFirstQuestThatHasOne) {
    stagefixture::Touches touches(scene_test::kViewHeight);
    struct Case {
        std::vector<int> list;
        const char* on;
        bool taken;
        int guided;
    };
    // Quest 1 has no guidex and quest 2 an empty one, so the first list is walked on to quest 3
    // with its step 5000. Quest 44 has no row at all, so the second list yields no guide and the
    // tap is not taken. On Image_2 the tap is taken even though quest 1 has nothing to guide to.
    const Case cases[] = {
        {{1, 2, 3}, "Panel_6", true, 3},
        {{1, 2, 44}, "Panel_6", false, 0},
        {{1}, "Image_2", true, 0},
    };
    NewTutorialLayer* guide = scene->getGuideLayer();
    ASSERT_NE(guide, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        recommend(c.list);
        // Clears what the previous case left behind; otherwise the second case would start with
        // quest 3 still guided. No refresh runs before the tap, so the answer must not depend on
        // the ten-frame cadence.
        guide->finishGoTo();
        ASSERT_EQ(guidedQuest(), 0);
        EXPECT_EQ(hud()->onTaskPanelClicked(touches.on(panel(), c.on)), c.taken);
        EXPECT_EQ(guidedQuest(), c.guided);
    }
    // Through the view as a finger does.
    recommend(cases[0].list);
    guide->finishGoTo();
    tapOn(panel(), "Panel_6");
    EXPECT_EQ(guidedQuest(), 3);
}

TEST_F(NewMenuLayerTaskTest, TheHelpIconIsMadeOnceAtItsPlaceAndAnswersTapsOnlyWhileShown) {
    hud()->initQuestPanel();
    auto* help = dynamic_cast<MenuQuestWidget*>(hud()->getQuestWidget());
    ASSERT_NE(help, nullptr);
    hud()->initQuestPanel();
    EXPECT_EQ(hud()->getQuestWidget(), help) << "a second call makes no other icon";
    EXPECT_EQ(help->getParent(), hud());
    EXPECT_FLOAT_EQ(help->getPositionY(), 600);
    EXPECT_EQ(help->getLocalZOrder(), NewMenuLayer::kQuestWidgetZOrder);
    // A tap on its animation opens the help desk's questions.
    auto support = std::make_shared<RecordingSupportPlatform>();
    PlatformStandIn<HelpshiftPlatformSDK> useSupport(support.get());
    stagefixture::Touches touches(scene_test::kViewHeight);
    ASSERT_NE(help->getQuestArmature(), nullptr);
    EXPECT_TRUE(hud()->onMenuQuestClicked(touches.onNode(help->getQuestArmature())));
    EXPECT_EQ(support->faqs.size(), 1u);
    // The same node is tapped again, so only visibility differs; the count staying at 1 shows that
    // the refused tap opened nothing.
    help->setVisible(false);
    EXPECT_FALSE(hud()->onMenuQuestClicked(touches.onNode(help->getQuestArmature())));
    EXPECT_EQ(support->faqs.size(), 1u);
    useSupport.end();
}

}  // namespace
