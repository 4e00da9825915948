// The HUD's tips, UI animations and tutorial hooks over the running main
// scene with the game's layouts: the tips held back until the unlock cartoon,
// their fly-in and the unlock guide's completion on the stepped clock, the
// five animations registered once from the shared sheet, the decorations of
// the city animation table, the tutorial's end, and the tutorial's target
// lookup and tap test.

#include <filesystem>
#include "TableReset.h"
#include <memory>
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../../Config/Tutorial/TutorialSteps.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/LocalDataManager.h"
#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/UserDataManager.h"
#include "HudStage.h"
#include "Touches.h"
#include "Tutorial/TutorialUIManager.h"
#include "2d/ScenePicture.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "core/NotificationCenter.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

namespace {

using hud_test::HudStage;

// The unlock cartoon is step 1000; steps from 2000 on point at buttons; the
// HUD decorations: one that shows, one whose files are missing, one of the
// city, one without a movement and one without a place; a quest with a plain
// hint.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="quest_des"><row id="7" tips="Build a farm" type_view="9"/></table>
  <table name="quest_detail"><row id="7" quest_id="7"/></table>
  <table name="tutorialx">
    <row id="900" next="1000" type="0" cartoon="opening"/>
    <row id="1000" next="1001" type="0" cartoon="jiesuo"/>
    <row id="1001" next="0" type="0" plot_content="x"/>
    <row id="2000" area="ui|button_mianqueue_free"/>
    <row id="2001" area="ui|button_main_quest"/>
    <row id="2002" area="ui|button_nowhere"/>
    <row id="2003" area="button_mianqueue_free"/>
    <row id="2004" area="ui|button_mianqueue_free" type_area="1"/>
    <row id="2005" area="ui|button_main_tips"/>
    <row id="2010" area="ui|button_main_event"/>
  </table>
  <table name="city_animation">
    <row id="7" type="100" asset="hud_glow;loop" position="60;60"/>
    <row id="8" type="100" asset="hud_missing;loop" position="100;100"/>
    <row id="9" type="1" asset="hud_glow;loop" position="200;200"/>
    <row id="10" type="100" asset="hud_glow" position="300;300"/>
    <row id="11" type="100" asset="hud_glow;loop"/>
  </table>
</database>)";

// The tutorial moves past its unlock cartoon's step (1000): the HUD may
// show its tips from then on.
void passUnlockStep() { TutorialUIManager::getInstance()->forceUpdateTutorial(1001); }

class NewMenuLayerTipsTest : public HudStage {
protected:
    void SetUp() override {
        ASSERT_TRUE(tables.write(kDatabase));
        ConfigController::getInstance()->loadConfig();
        NewTutorialConfig::loadNewTutorialConfig();
        BuildingConfigManager::getInstance()->loadCityAnimationConfigs();
        LocalDataManager::getInstance()->setUserShouldShowQuestIcon(false);
        LocalDataManager::getInstance()->setTaskGuideOn(true);
        HudStage::SetUp();
        // The HUD under test is made while the tutorial plays a step before
        // its unlock cartoon's; the scene's own, made before that, is kept out
        // of sight and out of hearing.
        NewMenuLayer* sceneHud = scene->getMenuLayer();
        ASSERT_NE(sceneHud, nullptr);
        engine::NotificationCenter::getInstance().removeAllObservers(sceneHud);
        sceneHud->setVisible(false);
        TutorialUIManager::getInstance()->forceUpdateTutorial(900);
        made = NewMenuLayer::create();
        ASSERT_NE(made, nullptr);
        scene->addChild(made, 9100, 9100);
        made->showAnimation();
        // The first-purchase chest is only made with a running offer.
        UserDataManager::getInstance()->addFirstPurchaseGiftData(
            {{"first_purchase_status", engine::Value(static_cast<int>(FirstPurchaseGiftData::CLAIMABLE))}});
        hud()->initFirstPurchaseGift();
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        HudStage::TearDown();
        QuestDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        UserDataManager::getInstance()->resetAllData();
        LocalDataManager::getInstance()->setUserShouldShowQuestIcon(false);
    }

    static void post(const std::string& name, const engine::Notice& object = engine::Notice()) {
        engine::NotificationCenter::getInstance().postNotification(name, object);
    }
    // "command" of every "guide_waiting_update" from now on.
    void recordGuideUpdates() {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice& object) {
                const auto* values = object.map();
                const auto command = values != nullptr ? values->find("command") : engine::ValueMap::const_iterator();
                guideUpdates.push_back(values != nullptr && command != values->end() ? command->second.asString()
                                                                                      : "?");
            },
            "guide_waiting_update");
    }
    // The four side tips and the two status tips, with their names.
    std::vector<std::pair<const char*, engine::Node*>> sideTips() {
        return {{"online prize", hud()->getOnlinePrizeWidget()},
                {"first purchase", hud()->getFirstPurchaseWidget()},
                {"casino", hud()->getCasinoWidget()},
                {"blog", hud()->getBlogWidget()}};
    }

    NewMenuLayer* hud() const { return made; }
    // A mode switch of the scene, told to the HUD under test as the scene
    // tells its own.
    void switchToWorld() {
        scene->switchToWorldMode();
        made->switchSceneMode();
    }
    void switchToCity() {
        scene->switchToCityMode();
        made->switchSceneMode();
    }

    TableDatabaseFile tables;
    std::vector<std::string> guideUpdates;
    NewMenuLayer* made = nullptr;
};

TEST_F(NewMenuLayerTipsTest, TheEntranceRegistersTheFiveAnimationsOnceFromTheSharedSheet) {
    const std::vector<std::string> expected = {"main_chest", "mission_guide", "new_question", "box_first",
                                               "casino_ui_animation"};
    EXPECT_TRUE(hud()->hasShownAnimation());
    EXPECT_EQ(hud()->getUIAnimationNames(), expected);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        engine::SkeletonStore::Files files;
        ASSERT_TRUE(engine::SkeletonStore::getInstance().getFiles(name, files));
        EXPECT_EQ(files.image, "plist/ui-animation-0.pvr.ccz");
        EXPECT_EQ(files.frameList, "plist/ui-animation-0.plist");
        EXPECT_EQ(files.animation, "ui/new/" + name + ".csb");
    }

    // A second entrance builds nothing again.
    engine::Node* task = hud()->getTaskPanel();
    engine::Node* prize = hud()->getOnlinePrizeWidget();
    const std::size_t children = hud()->getChildren().size();
    hud()->showAnimation();
    EXPECT_EQ(hud()->getUIAnimationNames(), expected);
    EXPECT_EQ(hud()->getTaskPanel(), task);
    EXPECT_EQ(hud()->getOnlinePrizeWidget(), prize);
    EXPECT_EQ(hud()->getChildren().size(), children);
}

TEST_F(NewMenuLayerTipsTest, TheTaskPanelsAnimationPlaysFromTheRegisteredFile) {
    // No step holds the animation back: the chain has ended.
    tutorial_steps::finishChain();
    ASSERT_EQ(tutorial_steps::playing(), 0);
    // A recommended quest with its hint, as the player's answer brings it.
    QuestDataManager::getInstance()->addRecommendQuest({{"id", engine::Value(7)}});
    step(1.0f / 60, 11);
    auto* armature = dynamic_cast<engine::SkeletonNode*>(hud()->getTaskArmature());
    ASSERT_NE(armature, nullptr);
    ASSERT_NE(armature->getAnimator(), nullptr) << "the game's own mission_guide file";
    EXPECT_EQ(armature->getAnimator()->getCurrentMovementId(), "mission_guide");
}

TEST_F(NewMenuLayerTipsTest, HudDecorationsStandWhereTheirRecordsSayAndFollowTheCity) {
    // Only record 7 shows: 8 lacks its files, 9 belongs to the city, 10 has
    // no movement and 11 no place.
    const std::vector<engine::Node*>& decorations = hud()->getUIAnimations();
    ASSERT_EQ(decorations.size(), 1u);
    auto* glow = dynamic_cast<engine::SkeletonNode*>(decorations.front());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getParent(), hud());
    EXPECT_EQ(glow->getLocalZOrder(), NewMenuLayer::kUIAnimationZOrder);
    EXPECT_EQ(glow->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(glow->getPositionX(), 60);
    EXPECT_FLOAT_EQ(glow->getPositionY(), scene_test::kViewHeight - 60);
    ASSERT_NE(glow->getAnimator(), nullptr);
    EXPECT_EQ(glow->getAnimator()->getCurrentMovementId(), "loop");
    EXPECT_FALSE(engine::SkeletonStore::getInstance().hasData("hud_missing"));

    switchToWorld();
    step();
    EXPECT_FALSE(glow->isVisible());
    switchToCity();
    step();
    EXPECT_TRUE(glow->isVisible());

    // Built again, the list forgets the old node without removing it.
    hud()->initUIAnimation();
    ASSERT_EQ(hud()->getUIAnimations().size(), 1u);
    EXPECT_NE(hud()->getUIAnimations().front(), glow);
    EXPECT_EQ(glow->getParent(), hud());
}

TEST_F(NewMenuLayerTipsTest, ANewPlayerBeforeTheCartoonSeesNoTipsInAnyModeOrAfterEditMode) {
    GameUser::getInstance()->getTips()["event_info_array"] = engine::Value(engine::ValueVector{});
    EXPECT_EQ(hud()->getUnlockGuideId(), 1000);
    EXPECT_FALSE(hud()->isUnlockGuideDone());
    EXPECT_FALSE(hud()->canShowAllTips());
    for (const auto& [name, node] : sideTips()) {
        SCOPED_TRACE(name);
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->isVisible());
    }
    struct Case {
        const char* name;
        void (*run)(MainScene*);
    };
    const Case cases[] = {
        {"world", [](MainScene* s) { s->switchToWorldMode(); }},
        {"city", [](MainScene* s) { s->switchToCityMode(); }},
        {"edit mode and back",
         [](MainScene*) {
             post("ui_enter_building_edit_mode");
             post("ui_did_exit_building_edit_mode");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(scene);
        made->switchSceneMode();
        step(1.0f / 60, 11);
        EXPECT_FALSE(hud()->getEventPanel()->isVisible());
        for (const auto& [name, node] : sideTips()) EXPECT_FALSE(node->isVisible()) << name;
    }
    EXPECT_TRUE(hud()->getCityBuffPanel()->isVisible()) << "the city buff button is no village tip";
}

TEST_F(NewMenuLayerTipsTest, TheUnlockCartoonFliesTheTipsInAndCompletesTheGuideAThirdOfASecondLater) {
    recordGuideUpdates();
    engine::Node* buff = hud()->getCityBuffPanel();
    engine::Node* event = hud()->getEventPanel();
    ASSERT_NE(buff, nullptr);
    ASSERT_NE(event, nullptr);
    struct Tip {
        std::string name;
        engine::Node* node;
        engine::Vec2 place;
        float startX;
    };
    std::vector<Tip> tips = {
        // 555 + 2 × |640 − 555| and 500 + 2 × |640 − 500|.
        {"city buff", buff, buff->getPosition(), 725},
        {"event", event, event->getPosition(), 780},
    };
    EXPECT_FLOAT_EQ(buff->getPositionX(), 555);
    for (const auto& [name, node] : sideTips()) {
        ASSERT_NE(node, nullptr) << name;
        tips.push_back({name, node, node->getPosition(), node->getPositionX() - node->getContentSize().width});
    }

    engine::ValueMap cartoon{{"cartoon", engine::Value("jiesuo")}};
    post("guide_cartoon_play", &cartoon);
    for (const Tip& tip : tips) {
        SCOPED_TRACE(tip.name);
        EXPECT_TRUE(tip.node->isVisible());
        EXPECT_EQ(tip.node->getOpacity(), 0);
        EXPECT_FLOAT_EQ(tip.node->getPositionX(), tip.startX);
        EXPECT_FLOAT_EQ(tip.node->getPositionY(), tip.place.y);
    }
    // A second cartoon in flight leaves the flights as they are.
    step(1.0f / 60, 6);
    post("guide_cartoon_play", &cartoon);

    step(1.0f / 60, 6);
    EXPECT_TRUE(guideUpdates.empty()) << "0.2 s in";
    EXPECT_FALSE(hud()->isUnlockGuideDone());
    step(1.0f / 60, 10);
    EXPECT_EQ(guideUpdates, std::vector<std::string>{"jiesuo"}) << "0.37 s in";
    EXPECT_TRUE(hud()->isUnlockGuideDone());
    // The tutorial still plays the unlock step.
    EXPECT_FALSE(hud()->canShowAllTips());
    for (const Tip& tip : tips) {
        SCOPED_TRACE(tip.name);
        EXPECT_FLOAT_EQ(tip.node->getPositionX(), tip.place.x);
        EXPECT_FLOAT_EQ(tip.node->getPositionY(), tip.place.y);
        EXPECT_EQ(tip.node->getOpacity(), 255);
    }
    step(1.0f / 60, 10);
    EXPECT_EQ(guideUpdates, (std::vector<std::string>{"jiesuo", "jiesuo"})) << "the second cartoon's";

    // The tutorial moves on: the tips may show, and stay through the modes.
    passUnlockStep();
    EXPECT_TRUE(hud()->canShowAllTips());
    switchToWorld();
    step();
    EXPECT_FALSE(hud()->getBlogWidget()->isVisible());
    switchToCity();
    step();
    for (const auto& [name, node] : sideTips()) EXPECT_TRUE(node->isVisible()) << name;

    std::filesystem::create_directories("pictures");
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/hud_tips_flown_in.png");
    EXPECT_TRUE(picture.written) << picture.error;
}

TEST_F(NewMenuLayerTipsTest, OtherCartoonsAndObjectsWithoutTheCartoonDoNothing) {
    recordGuideUpdates();
    engine::ValueMap opening{{"cartoon", engine::Value("opening")}};
    engine::ValueMap number{{"cartoon", engine::Value(7)}};
    engine::ValueMap without{{"command", engine::Value("jiesuo")}};
    struct Case {
        const char* name;
        engine::ValueMap* object;
    };
    const Case cases[] = {{"another cartoon", &opening}, {"a number", &number}, {"no cartoon key", &without},
                          {"no object", nullptr}};
    engine::Node* blog = hud()->getBlogWidget();
    const engine::Vec2 place = blog->getPosition();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        post("guide_cartoon_play", c.object);
        EXPECT_FALSE(blog->isVisible());
        EXPECT_EQ(blog->getActionByTag(NewMenuLayer::kTipsFlyInTag), nullptr);
        EXPECT_EQ(blog->getPosition(), place);
    }
    step(1.0f / 60, 30);
    EXPECT_TRUE(guideUpdates.empty());
    EXPECT_FALSE(hud()->isUnlockGuideDone());
}

TEST_F(NewMenuLayerTipsTest, TheTutorialsOwnAnswerHoldsTheTipsUntilItMovesPastTheUnlockStep) {
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    tutorial_steps::finishChain();
    EXPECT_TRUE(tutorial->isGuideDone(1000)) << "no step plays";
    tutorial->forceUpdateTutorial(1000);
    EXPECT_TRUE(tutorial->isGuideDone(900));
    EXPECT_FALSE(tutorial->isGuideDone(1000));
    EXPECT_FALSE(tutorial->isGuideDone(1001));

    // A HUD made while the unlock step plays.
    NewMenuLayer* layer = NewMenuLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer, 9100, 9100);
    layer->showAnimation();
    EXPECT_FALSE(layer->isUnlockGuideDone());
    EXPECT_FALSE(layer->canShowAllTips());
    engine::ValueMap cartoon{{"cartoon", engine::Value("jiesuo")}};
    post("guide_cartoon_play", &cartoon);
    step(1.0f / 60, 5);
    EXPECT_FALSE(layer->canShowAllTips()) << "the cartoon's end is told after 0.3 s";
    // Told "jiesuo", the tutorial finishes the cartoon's step and moves on.
    step(1.0f / 60, 20);
    EXPECT_TRUE(layer->isUnlockGuideDone());
    ASSERT_NE(tutorial->getNewTutorialConfig(), nullptr);
    EXPECT_EQ(tutorial->getNewTutorialConfig()->getId(), 1001);
    EXPECT_TRUE(layer->canShowAllTips());
    EXPECT_TRUE(layer->canShowVillageTips());
    switchToWorld();
    EXPECT_FALSE(layer->canShowVillageTips());
}

TEST_F(NewMenuLayerTipsTest, TheTutorialsEndSetsUpTheHelpIconTheEventPanelAndTheRecommendation) {
    // The unlock guide is done and the tutorial has moved on; an event runs.
    passUnlockStep();
    engine::ValueMap cartoon{{"cartoon", engine::Value("jiesuo")}};
    post("guide_cartoon_play", &cartoon);
    step(1.0f / 60, 30);
    ASSERT_TRUE(hud()->isUnlockGuideDone());
    GameUser::getInstance()->getTips()["event_info_array"] = engine::Value(engine::ValueVector{});
    hud()->getEventPanel()->setVisible(false);
    hud()->getCityBuffPanel()->setVisible(false);
    EXPECT_EQ(hud()->getQuestWidget(), nullptr);

    post("guide_has_finished");
    EXPECT_TRUE(hud()->getCityBuffPanel()->isVisible());
    EXPECT_TRUE(hud()->getEventPanel()->isVisible()) << "the event panel's refresh ran";
    // The recommended alliance is asked for after its delay.
    EXPECT_NE(hud()->getActionByTag(NewMenuLayer::kRecommendActionTag), nullptr);
    hud()->stopActionByTag(NewMenuLayer::kRecommendActionTag);
    EXPECT_TRUE(LocalDataManager::getInstance()->userShouldShowQuestIcon());
    engine::Node* help = hud()->getQuestWidget();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getParent(), hud());
    EXPECT_EQ(help->getPosition(), engine::Vec2(0, 600));
    EXPECT_EQ(help->getLocalZOrder(), NewMenuLayer::kQuestWidgetZOrder);
    EXPECT_TRUE(help->isVisible());

    // A second end keeps the one help icon.
    post("guide_has_finished");
    EXPECT_EQ(hud()->getQuestWidget(), help);
    EXPECT_NE(hud()->getActionByTag(NewMenuLayer::kRecommendActionTag), nullptr) << "asked again";
}

TEST_F(NewMenuLayerTipsTest, TheTutorialFindsTheQueueFreeButtonOnlyThroughTheHudsOwnKeys) {
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    struct Case {
        const char* name;
        int step;  // 0: none
        int32_t index;
    };
    const Case cases[] = {
        {"no step", 0, 0},
        {"the free button without a queue row", 2000, 1},
        {"another screen's button", 2001, 0},
        {"a key missing from the table", 2002, 0},
        {"an area of one piece", 2003, 0},
        {"a city limit", 2004, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.step == 0) {
            tutorial_steps::finishChain();
        } else {
            tutorial->forceUpdateTutorial(c.step);
        }
        const std::shared_ptr<NewTutorialConfig> playing = tutorial->getNewTutorialConfig();
        ASSERT_EQ(playing != nullptr ? playing->getId() : 0, c.step);
        int32_t index = 0;
        EXPECT_EQ(hud()->getUIButton(&index), nullptr);
        EXPECT_EQ(index, c.index);
    }
    // Without an index to write, the lookup still answers.
    tutorial->forceUpdateTutorial(2000);
    EXPECT_EQ(hud()->getUIButton(nullptr), nullptr);
}

TEST_F(NewMenuLayerTipsTest, TheTutorialFindsTheEventPanelThroughTheStandardLookupAndTestsTapsOnIt) {
    auto* event = dynamic_cast<engine::Widget*>(hud()->getEventPanel());
    ASSERT_NE(event, nullptr);
    event->setVisible(true);
    TutorialUIManager::getInstance()->forceUpdateTutorial(2010);
    int32_t index = 7;
    engine::Widget* target = hud()->getUIButton(&index);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, ui_get_child_widget(event, "Panel_1"));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(hud()->isInGuide());
    stagefixture::Touches touches(scene_test::kViewHeight);
    EXPECT_TRUE(hud()->onGuideClick(touches.onNode(target)));
    EXPECT_FALSE(hud()->onGuideClick(touches.at({50, 170})));
}

TEST_F(NewMenuLayerTipsTest, TheTipsButtonIsHitAtTheFixedPointWhereverItStands) {
    stagefixture::Touches touches(scene_test::kViewHeight);
    engine::Widget* button = engine::Layout::create();
    ASSERT_NE(button, nullptr);
    button->setContentSize(engine::Size(100, 50));
    button->setAnchorPoint(engine::Vec2(0, 0));
    button->setPosition(engine::Vec2(300, 800));
    hud()->addChild(button);
    struct Case {
        const char* name;
        engine::Vec2 at;
        bool hit;
    };
    // The box runs from (1, 147) to (101, 197).
    const Case cases[] = {
        {"inside", {50, 170}, true},   {"above", {50, 200}, false},     {"lower left corner", {1, 147}, true},
        {"left of it", {0, 170}, false}, {"where it stands", {350, 825}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewMenuLayer::isGuideTipsTouched(button, touches.at(c.at)), c.hit);
    }
    // Anchored in its middle at twice its size: 200 × 100 from (−99, 97).
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setScale(2);
    EXPECT_TRUE(NewMenuLayer::isGuideTipsTouched(button, touches.at({-50, 100})));
    EXPECT_FALSE(NewMenuLayer::isGuideTipsTouched(button, touches.at({50, 170 + 30})));
    // A dim or hidden button is never hit.
    button->setBright(false);
    EXPECT_FALSE(NewMenuLayer::isGuideTipsTouched(button, touches.at({0, 147})));
    button->setBright(true);
    button->setVisible(false);
    EXPECT_FALSE(NewMenuLayer::isGuideTipsTouched(button, touches.at({0, 147})));

    // The tutorial's table names the task panel's text area for the key:
    // its box at the fixed point takes the tap, a tap above it does not.
    TutorialUIManager::getInstance()->forceUpdateTutorial(2005);
    int32_t index = 7;
    engine::Widget* tips = hud()->getUIButton(&index);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips, ui_get_child_widget(dynamic_cast<engine::Widget*>(hud()->getTaskPanel()), "Panel_6"));
    EXPECT_TRUE(hud()->onGuideClick(touches.at({50, 170})));
    EXPECT_FALSE(hud()->onGuideClick(touches.at({50, 240})));
}

}  // namespace
