// The membership part of the launcher's walk on the whole road, as the player
// plays it after the alliance's screens: the sample account logged in over
// the Java host's TCP connection to the scripted game server on the sample
// scenario, SceneSession's steps, every tap and typed text through the GL
// view: help asked on a running upgrade and given to all, the leadership
// handed over, the alliance left, found by a search and joined, left again
// and a new one founded. Then each of those requests refused (the step ends
// its wait, the stores as they were, the step plays once the server answers)
// and left unanswered (the wait ends at its time-out, the control works
// again). The test thread plays the worker pump and the GL thread; the game
// clock is stepped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/AllianceController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/World/WorldDataManager.h"
#include "SceneSessionPopups.h"
#include "Logic/Notices.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/PageView.h"

#include "SessionRoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The sample scenario without the timed drop of the first login.
ValueMap steadyScenario() {
    ValueMap scenario =
        RapidJSONUtil::getValueFromJsonFile(road::sessionAssetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    return scenario;
}

// The sample scenario with the command refused, or left unanswered.
ValueMap withRefusal(const std::string& code) {
    ValueMap scenario = steadyScenario();
    scenario["commands"].asValueMap()[code] = ValueMap{
        {"reply", ValueVector{Value(ValueMap{{"cmd", "e" + code},
                                             {"params", ValueMap{{"response_status", 500}, {"error_code", 9}}}})}}};
    return scenario;
}
ValueMap withoutAnswer(const std::string& code) {
    ValueMap scenario = steadyScenario();
    scenario["commands"].asValueMap()[code] = ValueMap{};
    return scenario;
}

AllianceDataManager* alliances() { return AllianceDataManager::getInstance(); }
int ownRank() { return alliances()->getMemberInfo()->getAlliancePrivilege(); }
std::string ownAlliance() { return alliances()->getMemberInfo()->getAllianceId(); }
// The running barracks upgrade of the sample city, builder 11.
int barracksHelped() {
    const std::shared_ptr<BuildingQueue> queue = BuildingDataManager::getInstance()->getBuildingQueue(11);
    return queue != nullptr ? queue->getHelped() : -1;
}
int contribution() {
    return alliances()->getHelpPageData() != nullptr ? alliances()->getHelpPageData()->getContribution() : -1;
}

class AllianceMembershipSessionRoadTest : public road::SessionRoadStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startSession("road-membership-session-1", "membership-session", true));
    }
    void TearDown() override {
        endSession();
        alliances()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }
    void logIn(const ValueMap& scenario) { SessionRoadStage::logIn(scenario, true); }
    // The walk's steps before the one under test.
    void leaveTheSampleAlliance() {
        ASSERT_TRUE(session_->leadershipHandedOver());
        ASSERT_TRUE(session_->allianceLeft("alliance-left"));
    }
};

}  // namespace

TEST_F(AllianceMembershipSessionRoadTest, HelpIsAskedAndGivenAndTheMembershipEndsInTheFoundedAlliance) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    ASSERT_EQ(ownAlliance(), "a42");
    ASSERT_EQ(ownRank(), 5);
    // The join's welcome and move home come from the controller the loading's start wires.
    EXPECT_TRUE(engine::NotificationCenter::getInstance().hasObserver(AllianceController::getInstance(),
                                                                        notice::kUiJoinAllianceOk));
    EXPECT_TRUE(session_->allianceMembership());
    // Each request went out once; the join screen asked twice for its list
    // and once by the keyword.
    for (const char* code : {"cah", "dah", "atl", "ja", "ca"}) EXPECT_EQ(received(code), 1u) << code;
    EXPECT_EQ(received("qa"), 2u);
    EXPECT_GE(received("gal"), 3u);
    EXPECT_GE(received("can"), 1u);
    EXPECT_GE(received("casn"), 1u);
    EXPECT_EQ(barracksHelped(), 1);
    // The player leads the alliance he founded, on the names he typed.
    ASSERT_TRUE(alliances()->hasAlliance());
    EXPECT_EQ(ownAlliance(), "a43");
    EXPECT_EQ(ownRank(), 5);
    ASSERT_NE(alliances()->getAllianceData("a43"), nullptr);
    EXPECT_EQ(alliances()->getAllianceData("a43")->getName(), "Ember Vale");
    EXPECT_EQ(alliances()->getAllianceData("a43")->getShortName(), "EMB");
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
    EXPECT_FALSE(scene_->hasUILayers());
}

// Leaving takes the alliance channel from the bottom bar's chat preview; the
// step's picture shows the world's page in place, not half turned.
TEST_F(AllianceMembershipSessionRoadTest, TheLeaveIsPicturedWithTheChatPreviewAtRestOnTheWorldPage) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    MenuBottomWidget* bottom = scene_->getMenuBottomLayer()->getBottomWidget();
    ASSERT_NE(bottom, nullptr);
    engine::PageView* pages = bottom->getChatPageView();
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(session_->waitFor([&] { return session_->chatPreviewAtRest(MenuBottomWidget::kAllianceChannel); },
                                  SceneSession::kAnswerSeconds));
    ASSERT_NO_FATAL_FAILURE(leaveTheSampleAlliance());
    EXPECT_FALSE(bottom->isRequestingChat());
    EXPECT_FALSE(pages->isTurning());
    EXPECT_EQ(pages->getCurrentPageIndex(), MenuBottomWidget::kWorldChannel);
    ASSERT_NE(pages->getPage(0), nullptr);
    EXPECT_FLOAT_EQ(pages->getPage(0)->getPositionX(), 0);
}

namespace {

// A request of the membership refused: the step it belongs to, the steps
// before it, and the store the refusal leaves as it was.
struct Refusal {
    const char* code;
    bool leftFirst;
    std::function<bool(SceneSession&)> step;
    std::function<bool()> asItWas;
};

const std::vector<Refusal>& refusals() {
    static const std::vector<Refusal> cases = {
        {"cah", false, [](SceneSession& s) { return s.allianceHelpAsked(); }, [] { return barracksHelped() == 0; }},
        {"dah", false, [](SceneSession& s) { return s.allianceHelpGiven(); }, [] { return contribution() == 120; }},
        {"atl", false, [](SceneSession& s) { return s.leadershipHandedOver(); }, [] { return ownRank() == 5; }},
        {"qa", false,
         [](SceneSession& s) { return s.leadershipHandedOver() && s.allianceLeft("alliance-left"); },
         // The rank the handover's answer gives the old leader.
         [] { return ownAlliance() == "a42" && ownRank() == 1; }},
        {"gal", true, [](SceneSession& s) { return s.allianceSearchedAndJoined(); },
         [] { return !alliances()->hasAlliance(); }},
        {"ja", true, [](SceneSession& s) { return s.allianceSearchedAndJoined(); },
         [] { return !alliances()->hasAlliance(); }},
        {"can", true, [](SceneSession& s) { return s.allianceFounded(); }, [] { return !alliances()->hasAlliance(); }},
        {"casn", true, [](SceneSession& s) { return s.allianceFounded(); }, [] { return !alliances()->hasAlliance(); }},
        {"ca", true, [](SceneSession& s) { return s.allianceFounded(); }, [] { return !alliances()->hasAlliance(); }},
    };
    return cases;
}

class MembershipRefusals : public AllianceMembershipSessionRoadTest, public ::testing::WithParamInterface<Refusal> {};

}  // namespace

TEST_P(MembershipRefusals, TheStepEndsItsWaitLeavesTheStoreAndPlaysOnceAnswered) {
    const Refusal& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    if (c.leftFirst) { ASSERT_NO_FATAL_FAILURE(leaveTheSampleAlliance()); }
    ASSERT_NO_FATAL_FAILURE(setScenario(withRefusal(c.code)));
    const std::size_t sent = received(c.code);
    EXPECT_FALSE(c.step(*session_));
    EXPECT_GT(received(c.code), sent);
    EXPECT_TRUE(c.asItWas());
    EXPECT_FALSE(scene_->hasUILayers());
    // Answered again, the same step plays through.
    ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
    EXPECT_TRUE(c.step(*session_));
}

INSTANTIATE_TEST_SUITE_P(Requests, MembershipRefusals, ::testing::ValuesIn(refusals()),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.code); });

TEST_F(AllianceMembershipSessionRoadTest, AnUnansweredLeaveEndsAtItsTimeOutAndTheButtonAsksAgain) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    ASSERT_TRUE(session_->leadershipHandedOver());
    ASSERT_NO_FATAL_FAILURE(setScenario(withoutAnswer("qa")));
    NewAllianceLayer* home = session_->openAllianceHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(session_->tapHomeRow(home, "135016"));
    auto* quit = dynamic_cast<AllianceManageQuitLayer*>(scene_->getChildByTag(screen_tag::kAllianceManageQuitLayer));
    ASSERT_NE(quit, nullptr);
    const auto asked = [this] { return scene_session::shownOnPopup<CommonConfirmWindowWidget>(scene_); };
    session_->tapOn(quit->getConfirmButton());
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(asked(), nullptr);
        session_->tapOn(asked()->getRightButton());
    }
    ASSERT_TRUE(session_->waitFor([&] { return received("qa") == 1; }, SceneSession::kAnswerSeconds));
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(quit->getConfirmButton()));
    // No answer: the wait ends at its time-out, the membership as it was.
    EXPECT_FALSE(session_->waitFor([&] { return !RequestingSprite::hasRequestingSprite(quit->getConfirmButton()); }, 25));
    EXPECT_TRUE(session_->waitFor([&] { return !RequestingSprite::hasRequestingSprite(quit->getConfirmButton()); }, 10));
    EXPECT_EQ(ownAlliance(), "a42");
    // The button asks again.
    session_->tapOn(quit->getConfirmButton());
    EXPECT_NE(asked(), nullptr);
}

TEST_F(AllianceMembershipSessionRoadTest, AnUnansweredFoundingEndsAtItsTimeOutAndTheButtonSendsAgain) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    ASSERT_NO_FATAL_FAILURE(leaveTheSampleAlliance());
    ASSERT_NO_FATAL_FAILURE(setScenario(withoutAnswer("ca")));
    EXPECT_FALSE(session_->allianceFounded());
    ASSERT_EQ(received("ca"), 1u);
    EXPECT_FALSE(alliances()->hasAlliance());
    // The founding is made again on the form the step left behind: reopened,
    // its wait is over once the time-out has passed.
    ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
    session_->waitFor([] { return false; }, 31);
    EXPECT_TRUE(session_->allianceFounded());
    EXPECT_EQ(received("ca"), 2u);
    EXPECT_EQ(ownAlliance(), "a43");
}
