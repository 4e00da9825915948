// The player's applications and invitations on the whole road: a player
// without an alliance opens the third tab of the join-alliance screen in the
// main scene, pages come from the scripted game server, and a refusal of an
// invitation, a withdrawal of an application and a join from an invitation
// each go out once after their confirmation; their waits end on the answer,
// on a refusal, or after 30 s without one, and a join the server took lands
// on the alliance home after the joined message. The test thread plays both
// the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "Controller/AllianceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationListLayer.h"
#include "View/Widget/Alliance/NewJoinInvitationListItemWidget.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// An object without a "reply" list, so the scripted entry gives the client no answer and the wait
// can only end by time.
constexpr const char* kUnanswered = R"({})";

// Builds the scripted entry for one request. The params text is spliced in right after the status
// 200, so it must be empty or begin with a comma: "erai" with "" gives {"reply": [{"cmd": "erai",
// "params": {"response_status": 200}}]}. A refusal ignores params and carries status 400 with its
// own code field.
std::string answerOf(Answer answer, const std::string& code, const std::string& params) {
    switch (answer) {
        case Answer::Accepted:
            return R"({"reply": [{"cmd": ")" + code + R"(", "params": {"response_status": 200)" + params + "}}]}";
        case Answer::Refused:
            return R"({"reply": [{"cmd": ")" + code + R"(", "params": {"response_status": 400, "response_c": 7}}]})";
        case Answer::Unanswered: return kUnanswered;
    }
    // Reached only by a value outside the three cases; it then counts as unanswered.
    return kUnanswered;
}

// One parameter decides a whole run: the refusal, the withdrawal and the join all get the same
// kind of answer, written into the scenario before login.
class AllianceApplicationsRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        startAccount("road-alliance-applications-1");
        openView("alliance-applications-road");
        // The alliance data is a singleton that outlives a test, so it is emptied before login;
        // the road needs a player without an alliance.
        AllianceDataManager::getInstance()->resetAllData();
        std::string scenario = road::fixture("alliance_applications/session.json");
        // The placeholder is replaced together with its quotes, so the answer lands in the
        // scenario as a JSON object and not as a string. The id "b2" names the alliance whose
        // application the test withdraws.
        scenario = road::replaced(scenario, "\"@CAJA@\"", answerOf(GetParam(), "ecaja", R"(, "alliance_id": "b2")"));
        scenario = road::replaced(scenario, "\"@RAI@\"", answerOf(GetParam(), "erai", ""));
        scenario = road::replaced(
            scenario, "\"@JA@\"",
            answerOf(GetParam(), "eja",
                     R"(, "alliance_info": {"id": "c1", "name": "Iron Crows", "short_name": "IC",)"
                     R"( "leader_nickname": "Hale", "member": 45, "member_max": 50},)"
                     R"( "alliance_member_info": {"alliance_id": "c1", "privilege": 1})"));
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(scenario)));
        ASSERT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
        // The offset is the scripted now minus the client's clock, so client time plus offset
        // gives kServerNow whenever the test runs.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        useShippedLayouts();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        // The result is dropped; the call makes sure the singleton exists before the screens are
        // used.
        AllianceController::getInstance();
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // The join screen open on its third tab, the invitations' first page in.
    NewJoinInvitationLayer* openTab() {
        scene->showNewJoinAllianceLayer(false);
        engine::Director::getInstance().step(0.02f);
        // The image-loaded event is posted by hand between two frames, before the tab bar is
        // looked up.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        engine::Director::getInstance().step(0.02f);
        auto* join = dynamic_cast<NewJoinAllianceLayer*>(scene->getChildByTag(screen_tag::kNewJoinAllianceLayer));
        if (join == nullptr || join->getTabBar() == nullptr) return nullptr;
        tapOn(join->getTabBar(), "Button_5");
        NewJoinInvitationLayer* tab = join->getInvitationLayer();
        if (tab == nullptr || tab->getInvitationsList() == nullptr) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return !tab->getInvitationsList()->isPageLoading(); })) << HostControl::posted();
        return tab;
    }
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void tapRow(NewJoinInvitationListLayer* list, const std::string& id, const char* button) {
        NewJoinInvitationListItemWidget* row = list->rowOf(id);
        ASSERT_NE(row, nullptr) << id;
        tapOn(row->getInvitationTipUI(), button);
    }
    // The end of a row action's wait as the server took it.
    void waitEnds(const std::function<bool()>& waiting) {
        // Callers pass "still waiting" while endOfWait takes "finished", hence the negation. The
        // last argument moves time on by the 30 s an unanswered request is given.
        ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !waiting(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
    }
    // Null while no such window is shown, so it serves as a pump condition too.
    CommonAlertWindowWidget* joinedMessage() const { return shownOnPopup<CommonAlertWindowWidget>(); }
};

// The three actions share one session and use different rows, c2, b2 and c1, so none removes what
// a later one needs. The join comes last because a successful one closes the screen.
TEST_P(AllianceApplicationsRoadTest, RefuseWithdrawAndJoinEachEndTheirWait) {
    NewJoinInvitationLayer* tab = openTab();
    ASSERT_NE(tab, nullptr);
    NewJoinInvitationListLayer* invitations = tab->getInvitationsList();
    ASSERT_EQ(received("galbbi").size(), 1u);
    EXPECT_EQ(received("galbbi")[0].at("page").asInt(), 0);
    ASSERT_NE(invitations->rowOf("c1"), nullptr);
    ASSERT_NE(invitations->rowOf("c2"), nullptr);

    // Refusing the second invitation.
    ASSERT_NO_FATAL_FAILURE(tapRow(invitations, "c2", "Button_3"));
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    ASSERT_NO_FATAL_FAILURE(waitEnds([&] { return invitations->isRefusing(); }));
    EXPECT_EQ(invitations->getRefuseWaitingSprite(), nullptr);
    // Counted after the wait has ended, so a request repeated during the wait would show here.
    ASSERT_EQ(received("rai").size(), 1u);
    EXPECT_EQ(received("rai")[0].at("alliance_id").asString(), "c2");
    EXPECT_EQ(received("rai")[0].at("operating_letter_id").asInt(), 502);
    if (GetParam() == Answer::Accepted) {
        // An accepted refusal loads the list again. The count of 2 is needed beside the loading
        // flag, which could still be false before the second request goes out.
        ASSERT_TRUE(pumpUntil([&] { return received("galbbi").size() == 2u && !invitations->isPageLoading(); }));
    }

    // Withdrawing the application to the second alliance; its name shows raw.
    tapOn(tab->getTabBar(), "Panel_2");
    NewJoinInvitationListLayer* applications = tab->getApplicationsList();
    ASSERT_NE(applications, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !applications->isPageLoading(); })) << HostControl::posted();
    NewJoinInvitationListItemWidget* applied = applications->rowOf("b2");
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(ui_get_child_text(applied->getAllianceInfoUI(), "Label_21")->getString(), "135122");
    ASSERT_NO_FATAL_FAILURE(tapRow(applications, "b2", "Button_4"));
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    ASSERT_NO_FATAL_FAILURE(waitEnds([&] { return applications->isCancelling(); }));
    EXPECT_EQ(applications->getCancelWaitingSprite(), nullptr);
    ASSERT_EQ(received("caja").size(), 1u);
    EXPECT_EQ(received("caja")[0].at("applicant_id").asInt(), 302);
    if (GetParam() == Answer::Accepted) {
        // The applications are keyed by alliance id, and the accepted answer must have removed
        // this one.
        EXPECT_EQ(AllianceDataManager::getInstance()->getMyApplicants().count("b2"), 0u);
        ASSERT_TRUE(pumpUntil([&] { return received("gaabs").size() == 2u && !applications->isPageLoading(); }));
    }

    // Joining the first inviting alliance.
    tapOn(tab->getTabBar(), "Panel_3");
    ASSERT_TRUE(pumpUntil([&] { return !invitations->isPageLoading(); })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(tapRow(invitations, "c1", "Button_4"));
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    ASSERT_NO_FATAL_FAILURE(waitEnds([&] { return invitations->isJoining(); }));
    EXPECT_EQ(invitations->getJoinWaitingSprite(), nullptr);
    ASSERT_EQ(received("ja").size(), 1u);
    EXPECT_EQ(received("ja")[0].at("alliance_id").asString(), "c1");
    EXPECT_EQ(received("ja")[0].at("from_invited_letter_id").asInt(), 501);
    // The second tap is not confirmed; the new confirmation window alone shows that the row is
    // still there and its button is free again.
    if (GetParam() != Answer::Accepted) {
        // No home, and the join button asks again.
        EXPECT_EQ(scene->getChildByTag(screen_tag::kNewAllianceLayer), nullptr);
        EXPECT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
        ASSERT_NO_FATAL_FAILURE(tapRow(invitations, "c1", "Button_4"));
        EXPECT_NE(confirmWindow(), nullptr);
        return;
    }
    ASSERT_TRUE(pumpUntil([&] { return joinedMessage() != nullptr; })) << HostControl::posted();
    EXPECT_TRUE(AllianceDataManager::getInstance()->hasAlliance());
    // The player is already a member here, but the home opens only after the message's OK.
    EXPECT_EQ(scene->getChildByTag(screen_tag::kNewAllianceLayer), nullptr);
    tapOn(joinedMessage()->getOkButton());
    // The home is looked up with no further pumping, so it must be in place by the time the join
    // screen is gone.
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(screen_tag::kNewJoinAllianceLayer) == nullptr; }));
    engine::Node* home = scene->getChildByTag(screen_tag::kNewAllianceLayer);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isVisible());
}

// Runs the whole road three times, once per kind of answer, with the answer's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Answers, AllianceApplicationsRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
