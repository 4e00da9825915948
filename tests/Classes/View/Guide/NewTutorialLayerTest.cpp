// The tutorial over the main scene: the new-user chain shown step by step
// and walked by taps, its progress saved on the server, the precondition
// jumps and the resumption, trigger and go-to guides, the waiting commands,
// the highlight of a guided button and the overlay's own tap rules.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <vector>

#include "../../Config/Tutorial/TutorialSteps.h"
#include "../Building/BuildingStage.h"
#include "PictureFile.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/Hero/General.h"
#include "Data/LocalDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/ShaderNodeMasking.h"
#include "View/ShaderNodeRectHole.h"
#include "2d/NineSliceSprite.h"
#include "2d/ParticleSystem.h"
#include "2d/SkeletonNode.h"

namespace {

using engine::ValueMap;

// The overlay's tap rules by the kind of step: each case a step of its own
// in the stage's table (no next one), played alone.
struct TapRuleCase {
    const char* name;
    int id;
    const char* area;
    int type;
    int force;
    bool dialogue;
    bool camera;
    bool takes;
};
const TapRuleCase kTapRuleCases[] = {
    {"dialogue without limit", 3001, "", 0, 1, true, false, true},
    {"dialogue with a limit", 3002, "ui|button_main_quest", 0, 1, true, false, false},
    {"forced step while the camera moves", 3003, "", 0, 1, false, true, true},
    {"free step while the camera moves", 3004, "", 0, 0, false, true, false},
    {"trigger step with a view area", 3005, "alliance_up", 1, 0, false, false, true},
    {"trigger step with a UI limit", 3006, "ui|button_main_quest", 1, 0, false, false, false},
};
// A trigger case's step starts by this trigger name.
std::string tapRuleTrigger(const TapRuleCase& c) { return "tap_rule_" + std::to_string(c.id); }

std::string tapRuleRows() {
    std::string rows;
    for (const TapRuleCase& c : kTapRuleCases) {
        rows += "    <row id=\"" + std::to_string(c.id) + "\" next=\"0\" type=\"" + std::to_string(c.type) +
                "\" force=\"" + std::to_string(c.force) + "\" area=\"" + c.area + "\" type_area=\"" +
                (std::string(c.area) == "alliance_up" ? "3" : "0") + "\"";
        if (c.dialogue) rows += " plot_content=\"T_HELLO\" plot_xy=\"0|0|0|0.3\"";
        if (c.camera) rows += " camera=\"0|10|20\" move=\"5|1\"";
        if (c.type == 1) rows += " trigger=\"" + tapRuleTrigger(c) + "\"";
        rows += "/>\n";
    }
    return rows;
}

class NewTutorialLayerTest : public building_test::Stage {
protected:
    void SetUp() override {
        // The stage's load brings the steps of its database, on the fresh
        // engine every test starts with.
        building_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(current(), 0) << "a test starts with no step";
        VUVIVO::getInstance()->clearRecentEvents();
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        GameUser::getInstance()->setGeneral(nullptr);
        GameUser::getInstance()->setGuide(0);
        building_test::Stage::TearDown();
    }

    // The stage's tables with two quests, one with a go-to guide.
    const char* database() const override {
        static const std::string tables = [] {
            std::string text = building_test::kDatabase;
            text.insert(text.rfind("</database>"),
                        "  <table name=\"quest_des\">\n"
                        "    <row id=\"7001\" name=\"Q7001\" guidex=\"800\"/>\n"
                        "    <row id=\"7002\" name=\"Q7002\" guidex=\"\"/>\n"
                        "  </table>\n"
                        // The new-user chain: a dialogue, a camera move, the quest button.
                        R"(  <table name="tutorialx">
    <row id="100" next="101" type="0" plot_content="T_HELLO" plot_xy="0|0|20|0.3" force="1" mark="1"/>
    <row id="101" next="102" type="0" camera="1|101" move="0.5|1.2" force="1"/>
    <row id="102" next="103" type="0" type_area="0" area="ui|button_main_quest" zoom_area="1.2|1.2" arrow="2|0|40" shade="0.6" tips_content="T_TIP" tips_xy="0|40|0.5" force="1" mark="1" key="100"/>
    <row id="103" next="0" type="0" lag="2" force="1" mark="1"/>
)"
                        // Resumes at a trigger step.
                        R"(    <row id="120" next="0" type="0" key="500"/>
)"
                        // Jumps by the city's state.
                        R"(    <row id="110" next="0" type="0" precondition="1|400" jump_t="0" jump_f="25"/>
    <row id="25" next="0" type="0"/>
)"
                        // A trigger guide and a go-to chain.
                        R"(    <row id="500" next="0" type="1" trigger="world_first_enter" plot_content="T_WORLD" plot_xy="0|0|20|0.3" area="anywhere"/>
    <row id="800" next="801" type="2" camera="2|1" move="1|1" force="1"/>
    <row id="801" next="0" type="2" cartoon="unlock|more"/>
    <row id="900" next="0" type="0" lag="0" response="open_quest" cartoon="open_quest"/>
)" + tapRuleRows() + "  </table>\n");
            return text;
        }();
        return tables.c_str();
    }
    NewTutorialLayer* overlay() const { return scene->getGuideLayer(); }
    static TutorialUIManager* tutorial() { return TutorialUIManager::getInstance(); }
    int current() const { return overlay()->getTutorialConfig() ? overlay()->getTutorialConfig()->getId() : 0; }
    // A new player whose saved guide step is the given one; the overlay
    // made afresh, as at a login.
    void newPlayer(int guide) {
        auto lord = std::make_shared<General>();
        lord->setLevel(1);
        GameUser::getInstance()->setGeneral(lord);
        GameUser::getInstance()->setGuide(guide);
        scene->removeTouchChainNode(NewTutorialLayer::kTag);
        scene->removeChildByTag(NewTutorialLayer::kTag);
        ASSERT_NE(scene->getGuideLayer(), nullptr);
    }
    // Makes a loaded step current by the guide's jump, which keeps the kind
    // of a step that plays.
    void play(int id) {
        tutorial_steps::play(id);
        EXPECT_EQ(current(), id) << "the jump was refused";
    }
    std::vector<int> savedSteps() const {
        std::vector<int> steps;
        for (const auto& sent : sentOf("ugsu")) steps.push_back(sent.getParams().at("guide").asInt());
        return steps;
    }
    static bool logged(const std::string& step) {
        for (const auto& event : VUVIVO::getInstance()->getRecentEvents()) {
            const auto found = event.values.find("step");
            if (found != event.values.end() && found->second.asString() == step) return true;
        }
        return false;
    }
    engine::Widget* questButton() const {
        auto* bottom = dynamic_cast<MenuBottomLayer*>(scene->getChildByTag(MenuBottomLayer::kTag));
        if (bottom == nullptr) return nullptr;
        for (engine::Node* child : bottom->getChildren()) {
            if (auto* widget = dynamic_cast<engine::Widget*>(child)) {
                if (engine::Widget* panel = ui_get_child_widget(widget, "Panel_5")) return ui_get_child_widget(panel, "Button_10");
            }
        }
        return nullptr;
    }
};

// The word slides in from the side and comes to rest within the screen.
TEST_F(NewTutorialLayerTest, TheDialogueArrivesWithinTheScreen) {
    ASSERT_NO_FATAL_FAILURE(newPlayer(100));
    NewTutorialLayer* guide = overlay();
    step();
    ASSERT_TRUE(guide->isDialogueShowing());
    const auto span = [&](const char* name) {
        engine::Widget* part = ui_get_child_widget(guide->getDialogueWidget(), name);
        const engine::Rect box = part != nullptr ? part->getBoundingBox() : engine::Rect();
        const engine::Vec2 left = part != nullptr ? part->getParent()->convertToWorldSpace(box.origin) : engine::Vec2();
        return std::make_pair(left.x, left.x + box.size.width);
    };
    step(70);  // past the entrance
    for (const char* name : {"Image_vns", "Panel_bg", "Label_1"}) {
        engine::Widget* part = ui_get_child_widget(guide->getDialogueWidget(), name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->getNumberOfRunningActions(), 0u) << name;
        const auto [from, to] = span(name);
        EXPECT_GE(from, 0) << name;
        EXPECT_LE(to, 640) << name;
    }
}

TEST_F(NewTutorialLayerTest, ANewPlayersChainIsWalkedByTapsAndSavedOnTheServer) {
    ASSERT_NO_FATAL_FAILURE(newPlayer(100));
    NewTutorialLayer* guide = overlay();
    EXPECT_EQ(current(), 100);
    EXPECT_EQ(guide->getGuideMode(), NewTutorialLayer::GuideMode::NewUser);
    EXPECT_TRUE(tutorial()->isCurrentGuideForce());
    step();
    // Shown the frame after it became current: the dialogue, dimmed nowhere.
    ASSERT_NE(guide->getDialogueWidget(), nullptr);
    EXPECT_TRUE(guide->isDialogueShowing());
    EXPECT_TRUE(guide->getDialogueWidget()->isVisible());
    EXPECT_EQ(textOf(guide->getDialogueWidget(), "Label_1"), "T_HELLO");
    EXPECT_TRUE(guide->isTouchBeganSwallowing()) << "a forced new-user step holds every press and drag";
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("T_HELLO"), std::string::npos) << dump;
    EXPECT_TRUE(picture_file::write(scene, "KC_TUTORIAL_DIALOGUE_PICTURE", "tutorial_dialogue").written);

    // Too early: the tap is taken and nothing moves.
    tap(320, 500);
    EXPECT_EQ(current(), 100);
    EXPECT_TRUE(guide->isDialogueShowing());
    step(70);  // more than a second of frames
    tap(320, 500);
    EXPECT_EQ(current(), 101);
    EXPECT_EQ(savedSteps(), std::vector<int>{}) << "101 is not marked";
    EXPECT_TRUE(logged("new_user_101"));

    // The camera step: taken taps do nothing while it moves, then it ends.
    step();
    EXPECT_TRUE(guide->isCameraRunning());
    tap(320, 500);
    EXPECT_EQ(current(), 101);
    step(40);
    EXPECT_EQ(current(), 102);
    EXPECT_EQ(savedSteps(), std::vector<int>{102});

    // The quest button is guided: hole, frame, edges and arrow show; a tap
    // beside it does nothing, the tap on it moves the chain on.
    step(2);
    EXPECT_TRUE(guide->isLimitShowing());
    EXPECT_TRUE(guide->getHoleNode()->isVisible());
    EXPECT_FLOAT_EQ(guide->getHoleNode()->getFactor(), 0.6f);
    EXPECT_TRUE(guide->getFrameSprite()->isVisible());
    ASSERT_EQ(guide->getEdgeParticles().size(), 4u);
    EXPECT_TRUE(guide->getArrowArmature()->isVisible());
    EXPECT_EQ(guide->getArrowArmature()->getAnimator()->getCurrentMovementId(), "down");
    EXPECT_TRUE(guide->getTipWidget()->isVisible());
    EXPECT_TRUE(picture_file::write(scene, "KC_TUTORIAL_HIGHLIGHT_PICTURE", "tutorial_highlight").written);
    engine::Widget* button = questButton();
    ASSERT_NE(button, nullptr);
    // The hole (frame pixels, here design points) lies over the button.
    const engine::Vec2 low = guide->getHoleNode()->getRectMin();
    const engine::Vec2 high = guide->getHoleNode()->getRectMax();
    const engine::Vec2 at = button->getWorldPosition();
    const engine::Size size = button->getContentSize();
    const engine::Vec2 middle(at.x + (0.5f - button->getAnchorPoint().x) * size.width,
                              at.y + (0.5f - button->getAnchorPoint().y) * size.height);
    EXPECT_TRUE(low.x <= middle.x && middle.x <= high.x && low.y <= middle.y && middle.y <= high.y)
        << low.x << "," << low.y << " " << high.x << "," << high.y << " " << middle.x << "," << middle.y;
    tap(600, 600);
    EXPECT_EQ(current(), 102);
    stagefixture::tapThroughView(view, building_test::kViewHeight, button);
    step();
    EXPECT_EQ(current(), 103);
    EXPECT_EQ(savedSteps(), (std::vector<int>{102, 103}));

    // The last step waits its two seconds; the chain's end is saved as 104.
    bool finished = false;
    engine::NotificationCenter::getInstance().addObserver(this, [&](const engine::Notice&) { finished = true; }, "guide_has_finished");
    step();
    step(130);
    step();
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(finished);
    EXPECT_EQ(savedSteps(), (std::vector<int>{102, 103, 104}));
    EXPECT_EQ(guide->getGuideMode(), NewTutorialLayer::GuideMode::None);
    EXPECT_TRUE(logged("new_user_end"));
    EXPECT_FALSE(guide->isTouchBeganSwallowing());
}

TEST_F(NewTutorialLayerTest, TheServiceAnswersForTheOverlay) {
    EXPECT_TRUE(tutorial()->isGuideDone(5)) << "no step";
    tutorial()->forceUpdateTutorial();
    EXPECT_EQ(current(), 0) << "nothing without a step";
    EXPECT_TRUE(savedSteps().empty()) << "nothing without a step";
    EXPECT_EQ(overlay()->getGuideMode(), NewTutorialLayer::GuideMode::None);
    play(102);
    EXPECT_FALSE(tutorial()->isGuideDone(102));
    EXPECT_TRUE(tutorial()->isGuideDone(101));
    EXPECT_TRUE(tutorial()->isInGuide({7, 102}));
    EXPECT_FALSE(tutorial()->isInGuide({7}));
    EXPECT_TRUE(tutorial()->initNewUserTutorial());
    EXPECT_EQ(current(), 100);
    // The resumption jump keeps the kind: to a trigger step it does not go.
    play(120);
    EXPECT_TRUE(tutorial()->initNewUserTutorial());
    EXPECT_EQ(current(), 120);
}

TEST_F(NewTutorialLayerTest, APreconditionJumpsByWhatTheCityHolds) {
    play(110);
    EXPECT_TRUE(tutorial()->syncNewUserTutorial()) << "no building of type 400: the false jump";
    EXPECT_EQ(current(), 25);
    store()->addBuilding(building(40, 400, 1, 0, 30));
    play(110);
    EXPECT_FALSE(tutorial()->syncNewUserTutorial()) << "no true jump is set";
    EXPECT_EQ(current(), 110);
}

TEST_F(NewTutorialLayerTest, AWaitingStepEndsOnItsResponseOnlyAndACartoonOnItsWholeName) {
    struct Case {
        int step;
        const char* command;
        bool ends;
    };
    const Case cases[] = {
        {900, "open_quest", true},     // the response
        {900, "march", false},         // not the response, and no fall back to the cartoon
        {801, "unlock|more", true},    // the cartoon's whole text
        {801, "unlock", false},        // only its first name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + c.command);
        // A step of another kind left by the last case is finished first.
        tutorial_steps::finishChain();
        play(c.step);
        ValueMap arguments{{"command", c.command}};
        engine::NotificationCenter::getInstance().postNotification("guide_waiting_update", &arguments);
        EXPECT_EQ(current() == 0, c.ends);
    }
    tutorial_steps::finishChain();
    play(900);
    engine::NotificationCenter::getInstance().postNotification("guide_waiting_update", nullptr);
    EXPECT_EQ(current(), 900) << "no arguments, nothing";
}

TEST_F(NewTutorialLayerTest, ACartoonStepAsksTheHudToPlayItsFirstName) {
    std::vector<std::string> played;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&](const engine::Notice& object) { played.push_back(object.map()->at("cartoon").asString()); },
        "guide_cartoon_play");
    // The quest's go-to guide, moved on to its cartoon step.
    overlay()->showTaskGuide(QuestDesc::getQuestDesc(7001));
    ASSERT_EQ(current(), 800);
    tutorial()->forceUpdateTutorial();
    ASSERT_EQ(current(), 801);
    step(3);
    EXPECT_EQ(played, std::vector<std::string>{"unlock"}) << "once while it runs";
    EXPECT_TRUE(overlay()->isCartoonRunning());
}

TEST_F(NewTutorialLayerTest, ATriggerPlaysOnceAndOnlyWhenArmed) {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->setGuideTrigger("world_first_enter", 0);
    ValueMap arguments{{"id", "world_first_enter"}};
    engine::NotificationCenter::getInstance().postNotification("ui_guide_trigger", &arguments);
    EXPECT_EQ(current(), 500);
    EXPECT_EQ(overlay()->getGuideMode(), NewTutorialLayer::GuideMode::Trigger);
    EXPECT_EQ(local->getGuideTrigger("world_first_enter"), 1);
    // Its dialogue closes on a tap after a second; the chain's end is logged.
    step();
    step(70);
    tap(320, 500);
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(logged("new_user_end"));
    EXPECT_TRUE(savedSteps().empty()) << "a trigger step is not saved";
    engine::NotificationCenter::getInstance().postNotification("ui_guide_trigger", &arguments);
    EXPECT_EQ(current(), 0) << "used";
    ValueMap unknown{{"id", "never_armed"}};
    engine::NotificationCenter::getInstance().postNotification("ui_guide_trigger", &unknown);
    EXPECT_EQ(current(), 0);
}

TEST_F(NewTutorialLayerTest, AGoToGuideWaitsForTheNewUserStepAndForTheCity) {
    ASSERT_NE(QuestDesc::getQuestDesc(7001), nullptr);
    ASSERT_EQ(QuestDesc::getQuestDesc(7001)->getGuideX(), "800");
    ASSERT_EQ(scene->getSceneMode(), MainScene::City);
    overlay()->showTaskGuide(QuestDesc::getQuestDesc(7002));
    EXPECT_EQ(current(), 0) << "a quest without guide text";
    play(102);
    overlay()->showTaskGuide(QuestDesc::getQuestDesc(7001));
    step(3);
    EXPECT_EQ(current(), 102) << "it waits while the new-user step stays";
    // The new-user chain ends.
    tutorial_steps::finishChain();
    ASSERT_EQ(current(), 0);
    step(2);
    EXPECT_EQ(current(), 800);
    EXPECT_EQ(tutorial()->getGoToQuestId(), 7001);
    EXPECT_EQ(overlay()->getGuideMode(), NewTutorialLayer::GuideMode::GoTo);
    // Forced, its camera still moving: a tap ends the whole guide.
    step();
    EXPECT_TRUE(overlay()->isCameraRunning());
    tap(320, 500);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(tutorial()->getGoToQuestId(), 0);

    // Asked for on the world map: the switch to the city comes first, the
    // guide once it has ended.
    scene->switchToWorldMode();
    step(3);
    ASSERT_EQ(scene->getSceneMode(), MainScene::World);
    overlay()->showTaskGuide(QuestDesc::getQuestDesc(7001));
    for (int i = 0; i < 120 && current() == 0; ++i) step();
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    EXPECT_EQ(current(), 800);
    EXPECT_EQ(tutorial()->getGoToQuestId(), 7001);
    EXPECT_FALSE(overlay()->isPendingCitySwitch());
}

TEST_F(NewTutorialLayerTest, TheOverlayTakesTapsByTheKindOfStep) {
    for (const TapRuleCase& c : kTapRuleCases) {
        SCOPED_TRACE(c.name);
        if (c.type == 0) {
            // A new player resumes at the step.
            ASSERT_NO_FATAL_FAILURE(newPlayer(c.id));
        } else {
            // Past the new-user tutorial, the step's trigger starts it.
            GameUser::getInstance()->setGeneral(nullptr);
            overlay()->showTrigger(tapRuleTrigger(c));
        }
        ASSERT_EQ(current(), c.id);
        step();
        EXPECT_EQ(overlay()->onGuideClick(nullptr), c.takes);
    }
}

}  // namespace
