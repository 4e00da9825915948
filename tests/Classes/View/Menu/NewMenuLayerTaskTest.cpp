// The HUD's task panel over the running main scene with the game's layout:
// the first recommended quest's text, the pulse and the guide animation, the
// task guide switch, the taps that point at a task, and the help icon's
// place.

#include <memory>
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "Constants/ui/text.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/LocalDataManager.h"
#include "HudStage.h"
#include "Touches.h"
#include "Tutorial/TutorialUIManager.h"
#include "WidgetQueries.h"
#include "2d/SkeletonStore.h"
#include "core/NotificationCenter.h"
#include "ui/Layout.h"

namespace {

using hud_test::HudStage;
using hud_test::textOf;
using Quest = NewMenuLayer::RecommendQuest;

const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="quest_des">
    <row id="1" name="a"/>
    <row id="2" name="b" guidex=""/>
    <row id="3" name="c" guidex="go"/>
  </table>
</database>)";

std::vector<Quest> quests;
std::vector<int> guided;

class NewMenuLayerTaskTest : public HudStage {
protected:
    void SetUp() override {
        quests.clear();
        guided.clear();
        LocalDataManager::getInstance()->setTaskGuideOn(true);
        engine::SkeletonStore::getInstance().addFiles(
            NewMenuLayer::kTaskArmature, "mission_guide.png", "mission_guide.plist",
            std::string(KC_TEST_FIXTURES) + "/../../engine/fixtures/2d/skeleton/chest.json");
        NewMenuLayer::TaskHooks hooks;
        hooks.recommendQuests = [] { return quests; };
        hooks.showTaskGuide = [](NewTutorialLayer*, const std::shared_ptr<QuestDesc>& record) {
            guided.push_back(record->getId());
        };
        NewMenuLayer::setTaskHooks(hooks);
        HudStage::SetUp();
    }
    void TearDown() override {
        HudStage::TearDown();
        NewMenuLayer::setTaskHooks(NewMenuLayer::defaultTaskHooks());
        engine::SkeletonStore::getInstance().remove(NewMenuLayer::kTaskArmature);
        QuestDesc::clearQuestDescs();
        LocalDataManager::getInstance()->setTaskGuideOn(true);
    }
    void refresh() {
        const int start = hud()->getFrameCounter();
        step(1.0f / 60, (10 - start % 10) % 10 + 1);
    }
    engine::Widget* panel() { return dynamic_cast<engine::Widget*>(hud()->getTaskPanel()); }
    bool pulsing() {
        engine::Widget* background = ui_get_child_widget(panel(), "Image_bg");
        return background != nullptr && background->getActionByTag(NewMenuLayer::kTaskPulseTag) != nullptr;
    }
};

TEST_F(NewMenuLayerTaskTest, ThePanelIsMadeOnceAtTheEntranceWithItsCaptionAndAnEmptyText) {
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getParent(), hud());
    EXPECT_FLOAT_EQ(panel()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(panel()->getPositionY(), 150);
    EXPECT_EQ(panel()->getLocalZOrder(), NewMenuLayer::kTaskPanelZOrder);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(textOf(panel(), "Label_3"), game::ui::getText("200508"));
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
    quests = {{7, "quest seven"}, {8, "quest eight"}};
    refresh();
    EXPECT_EQ(textOf(panel(), "Label_4"), "quest seven");
    EXPECT_TRUE(stagefixture::WidgetQueries::shown(panel(), "Label_4"));
    quests = {{9, "quest nine"}};
    refresh();
    EXPECT_EQ(textOf(panel(), "Label_4"), "quest nine");
    // Unchanged: a text written meanwhile stays.
    ui_get_child_text(panel(), "Label_4")->setString("marker");
    refresh();
    EXPECT_EQ(textOf(panel(), "Label_4"), "marker");
    EXPECT_TRUE(pulsing());
    ASSERT_NE(hud()->getTaskArmature(), nullptr);
    EXPECT_TRUE(hud()->getTaskArmature()->isVisible());

    quests.clear();
    refresh();
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(panel(), "Label_4"));
    EXPECT_FALSE(pulsing());
    EXPECT_FALSE(hud()->getTaskArmature()->isVisible());
}

TEST_F(NewMenuLayerTaskTest, TheAnimationIsMadeLateBesideThePanelAndStaysHiddenInEditMode) {
    EXPECT_EQ(hud()->getTaskArmature(), nullptr);
    quests = {{7, "quest seven"}};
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
    EXPECT_EQ(hud()->getTaskArmature(), armature);
}

TEST_F(NewMenuLayerTaskTest, ARunningTutorialStepStopsThePulseAndTheAnimation) {
    quests = {{7, "quest seven"}};
    TutorialUIManager::getInstance()->setNewTutorialConfig(std::make_shared<NewTutorialConfig>());
    refresh();
    EXPECT_FALSE(pulsing());
    EXPECT_EQ(hud()->getTaskArmature(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    TutorialUIManager::getInstance()->reset();
    refresh();
    EXPECT_TRUE(pulsing());
    EXPECT_NE(hud()->getTaskArmature(), nullptr);
}

TEST_F(NewMenuLayerTaskTest, TurningTheGuideSwitchOffHidesThePanelAndItTakesNoMoreTaps) {
    quests = {{3, "quest three"}};
    refresh();
    ASSERT_TRUE(pulsing());
    LocalDataManager::getInstance()->setTaskGuideOn(false);
    engine::NotificationCenter::getInstance().postNotification("ui_task_panel_show_or_hide");
    EXPECT_FALSE(panel()->isVisible());
    refresh();
    EXPECT_FALSE(pulsing());
    EXPECT_FALSE(hud()->getTaskArmature()->isVisible());
    stagefixture::Touches touches(scene_test::kViewHeight);
    panel()->setVisible(true);
    EXPECT_FALSE(hud()->onTaskPanelClicked(touches.on(panel(), "Panel_6")));
}

TEST_F(NewMenuLayerTaskTest, ATapOnTheTargetShowsTheGuideOfTheFirstQuestThatHasOne) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(kDatabase));
    ConfigController::getInstance()->loadConfig();
    stagefixture::Touches touches(scene_test::kViewHeight);
    struct Case {
        std::vector<Quest> list;
        const char* on;
        bool taken;
        std::vector<int> guides;
    };
    const Case cases[] = {
        {{{1, "a"}, {2, "b"}, {3, "c"}}, "Panel_6", true, {3}},
        {{{1, "a"}, {2, "b"}, {44, "no record"}}, "Panel_6", false, {}},
        {{{1, "a"}}, "Image_2", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        quests = c.list;
        guided.clear();
        EXPECT_EQ(hud()->onTaskPanelClicked(touches.on(panel(), c.on)), c.taken);
        EXPECT_EQ(guided, c.guides);
    }
    // Through the view as a finger does.
    quests = cases[0].list;
    guided.clear();
    tapOn(panel(), "Panel_6");
    EXPECT_EQ(guided, std::vector<int>{3});
}

TEST_F(NewMenuLayerTaskTest, TheHelpIconIsMadeOnceAtItsPlaceAndAnswersTapsOnlyWhileShown) {
    int made = 0;
    int asked = 0;
    NewMenuLayer::TaskHooks hooks;
    hooks.createQuestWidget = [&made]() -> engine::Widget* {
        ++made;
        engine::Widget* widget = engine::Widget::create();
        widget->setContentSize(engine::Size(80, 80));
        return widget;
    };
    hooks.onQuestWidgetClicked = [&asked](engine::Widget*, engine::Touch*) { return ++asked > 0; };
    NewMenuLayer::setTaskHooks(hooks);
    hud()->initQuestPanel();
    hud()->initQuestPanel();
    EXPECT_EQ(made, 1);
    engine::Node* widget = hud()->getQuestWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->getPositionY(), 600);
    EXPECT_EQ(widget->getLocalZOrder(), NewMenuLayer::kQuestWidgetZOrder);
    stagefixture::Touches touches(scene_test::kViewHeight);
    EXPECT_TRUE(hud()->onMenuQuestClicked(touches.onNode(widget)));
    widget->setVisible(false);
    EXPECT_FALSE(hud()->onMenuQuestClicked(touches.onNode(widget)));
    EXPECT_EQ(asked, 1);
}

}  // namespace
