// The new-user tutorial on the whole road: a new player (the sample scenario
// with the new-player overlay) logged in over the Java host's TCP connection
// to the scripted game server, the main scene on the sample tables, every tap
// through the GL view. The chain plays its unlock cartoon, shows the
// stronghold with a word, guides the tap on the quest button, waits for the
// quest list and ends on a closing word, saving its marked steps ("ugsu").
// A refused or unanswered save holds nothing up; a re-login resumes at the
// step the saved one names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/ShaderNodeRectHole.h"
#include "Constants/ui/ui.h"
#include "ui/Widget.h"
#include "2d/SkeletonNode.h"

#include "SessionRoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The sample scenario with the new player laid over it; the saved step at
// the login given.
ValueMap newPlayerScenario(int savedStep = 0) {
    ValueMap scenario =
        RapidJSONUtil::getValueFromJsonFile(road::sessionAssetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    const ValueMap overlay = RapidJSONUtil::getValueFromJsonFile(road::fixturePath("tutorial/new_player.json")).asValueMap();
    ValueMap& join = scenario["login"].asValueMap()["reply"].asValueVector()[0].asValueMap()["params"].asValueMap();
    for (const char* part : {"user", "general"}) {
        for (const auto& [key, value] : overlay.at(part).asValueMap()) join[part].asValueMap()[key] = value;
    }
    join["user"].asValueMap()["guide"] = Value(savedStep);
    for (const auto& [code, entry] : overlay.at("commands").asValueMap()) scenario["commands"].asValueMap()[code] = entry;
    return scenario;
}

ValueMap withCommand(ValueMap scenario, const std::string& code, const ValueMap& entry) {
    scenario["commands"].asValueMap()[code] = Value(entry);
    return scenario;
}

ValueMap refused(const std::string& answer) {
    return ValueMap{{"reply", Value(ValueVector{Value(ValueMap{
                                  {"cmd", Value(answer)},
                                  {"params", Value(ValueMap{{"response_status", 500}, {"error_code", 1301}})}})})}};
}

class TutorialRoadTest : public road::SessionRoadStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startSession("road-tutorial-1", "tutorial", true)); }
    void TearDown() override {
        endSession();
        engine::Clock::useSystemClock();
    }

    NewTutorialLayer* guide() const { return scene_->getGuideLayer(); }
    int current() const {
        const auto step = TutorialUIManager::getInstance()->getNewTutorialConfig();
        return step ? step->getId() : 0;
    }
    engine::Widget* questButton() const {
        MenuBottomLayer* bottom = scene_->getMenuBottomLayer();
        if (bottom == nullptr) return nullptr;
        for (engine::Node* child : bottom->getChildren()) {
            auto* widget = dynamic_cast<engine::Widget*>(child);
            engine::Widget* panel = widget != nullptr ? ui_get_child_widget(widget, "Panel_5") : nullptr;
            if (panel != nullptr) return ui_get_child_widget(panel, "Button_10");
        }
        return nullptr;
    }
    std::vector<int> saved() const {
        std::vector<int> steps;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == "ugsu") {
                const ValueMap params = RapidJSONUtil::getValueFromJsonString(r.params).asValueMap();
                steps.push_back(try_get_int_value(params, "guide", -1));
            }
        }
        return steps;
    }
    // The chain up to the guided quest button: the cartoon, then the
    // stronghold's word, which its three seconds end.
    void upToTheQuestButton() {
        ASSERT_EQ(current(), 1000);
        ASSERT_TRUE(pumpUntil([&] { return current() == 1001; })) << "the HUD's unlock cartoon ends the first step";
        ASSERT_TRUE(pumpUntil([&] { return guide()->isDialogueShowing(); }));
        // A tap on the word while the camera moves is swallowed.
        session_->tapAt(320, 400);
        EXPECT_EQ(current(), 1001);
        ASSERT_TRUE(pumpUntil([&] { return current() == 1002 && guide()->isLimitShowing(); }));
    }
    // A tap through the view on the middle of the step's guided button, as
    // the screens of the touch chain report it.
    bool tapGuidedTarget() {
        engine::Vec2 at(-1, -1);
        engine::Size size(-1, -1);
        int32_t align = 0;
        if (!scene_->getChildUIButtonInfo(&at, &size, &align) || size.width <= 0) return false;
        session_->tapAt(at.x + size.width / 2, at.y + size.height / 2);
        return true;
    }
    // A save the server refused or never answered: the chain goes on and
    // the next marked step is saved all the same.
    void saveHoldsNothingUp() {
        ASSERT_NO_FATAL_FAILURE(upToTheQuestButton());
        ASSERT_TRUE(pumpUntil([&] { return received("ugsu") == 1; }));
        session_->frames(5);
        EXPECT_EQ(GameUser::getInstance()->getGuide(), 0) << "the step stays where the login left it";
        EXPECT_EQ(current(), 1002);
        ASSERT_TRUE(session_->tapOn(questButton()));
        EXPECT_EQ(current(), 1003);
        EXPECT_TRUE(pumpUntil([&] { return received("ugsu") == 2; }));
    }
};

}  // namespace

TEST_F(TutorialRoadTest, ANewPlayerIsLedByTapsAndEachMarkedStepIsSaved) {
    ASSERT_NO_FATAL_FAILURE(logIn(newPlayerScenario()));
    ASSERT_TRUE(NewTutorialConfig::isInNewUserTutorial());
    ASSERT_NO_FATAL_FAILURE(upToTheQuestButton());
    EXPECT_TRUE(pumpUntil([&] { return saved() == std::vector<int>{1002}; }));
    EXPECT_TRUE(guide()->getHoleNode()->isVisible());
    EXPECT_TRUE(guide()->getArrowArmature()->isVisible());
    const std::string dump = scene_->dump();
    EXPECT_NE(dump.find("ShaderNodeRectHole"), std::string::npos) << dump;

    // Only the guided tap passes: the chat bar beside it opens nothing.
    session_->tapAt(600, 40);
    session_->frames(3);
    EXPECT_EQ(current(), 1002);
    EXPECT_FALSE(scene_->hasUILayers());
    engine::Widget* quests = questButton();
    ASSERT_NE(quests, nullptr);
    ASSERT_TRUE(session_->tapOn(quests));
    EXPECT_EQ(current(), 1003);
    // The quest entrance opened; its city quests are guided next.
    ASSERT_TRUE(pumpUntil([&] { return guide()->isLimitShowing(); }));
    ASSERT_TRUE(tapGuidedTarget());
    EXPECT_EQ(current(), 1004);
    // The quest list's arrival ends the waiting step.
    ASSERT_TRUE(pumpUntil([&] { return current() == 1005; })) << "gql " << received("gql");
    EXPECT_GE(received("gql"), 1u);
    engine::Director::getInstance().step(1.1f);
    session_->frames(2);
    session_->tapAt(320, 400);
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(pumpUntil([&] { return saved().size() >= 4; }));
    EXPECT_EQ(saved(), (std::vector<int>{1002, 1003, 1005, 1006}));
    EXPECT_TRUE(pumpUntil([&] { return GameUser::getInstance()->getGuide() == 1006; }));
    EXPECT_FALSE(NewTutorialConfig::isInNewUserTutorial());
}

// The walk's step of the tutorial's start waits past the opening cartoon for
// the first word to come to rest: its picture shows the word in place.
TEST_F(TutorialRoadTest, TheWalksStartOfTheTutorialIsRecordedWithItsFirstWordAtRest) {
    ASSERT_NO_FATAL_FAILURE(logIn(newPlayerScenario()));
    int first = 0;
    testing::internal::CaptureStdout();
    const bool started = session_->tutorialStart(first);
    const std::string line = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(started) << line;
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(current(), 1001);
    ASSERT_TRUE(guide()->isDialogueShowing());
    for (const char* part : {"Image_vns", "Panel_bg", "Label_1"}) {
        engine::Widget* child = ui_get_child_widget(guide()->getDialogueWidget(), part);
        ASSERT_NE(child, nullptr) << part;
        EXPECT_EQ(child->getNumberOfRunningActions(), 0u) << part;
        EXPECT_EQ(static_cast<int>(child->getOpacity()), 255) << part;
    }
    EXPECT_NE(line.find("tutorial-start: the new player's tutorial begins at step 1000; its first word at step 1001"),
              std::string::npos)
        << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
}

TEST_F(TutorialRoadTest, ARefusedSaveHoldsNothingUp) {
    ASSERT_NO_FATAL_FAILURE(logIn(withCommand(newPlayerScenario(), "ugsu", refused("eugsu"))));
    ASSERT_NO_FATAL_FAILURE(saveHoldsNothingUp());
}

TEST_F(TutorialRoadTest, AnUnansweredSaveHoldsNothingUp) {
    ASSERT_NO_FATAL_FAILURE(logIn(withCommand(newPlayerScenario(), "ugsu", ValueMap())));
    ASSERT_NO_FATAL_FAILURE(saveHoldsNothingUp());
}

TEST_F(TutorialRoadTest, ALoginAfterASavedStepResumesWhereThatStepSays) {
    ASSERT_NO_FATAL_FAILURE(logIn(newPlayerScenario(1002)));
    // The first pending step, 1002, names 1000 to resume at.
    EXPECT_EQ(current(), 1000);
    EXPECT_TRUE(pumpUntil([&] { return current() == 1001; }));
}
