// The alliance invitation screen on the whole road, opened as the alliance
// home opens it: the applicants, the invited players and the proposed players
// come from the scripted game server; accepting an applicant, withdrawing an
// invitation, searching a player by name and inviting him each reach the
// server once, and each wait ends on the answer, on a refusal, or after 30 s
// without one, with its button working again. The test thread plays both the
// worker pump and the GL thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "Constants/CommonUtils.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Mail/MailDataManager.h"
#include "HostControl.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationItemWidget.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationTableViewLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;
using Row = NewAllianceInvitationItemWidget;
using List = NewAllianceInvitationTableViewLayer;

// The answers to a decision, a withdrawal, a search and an invitation.
struct Replies {
    // Each member is named after the request code it answers, the same code the tests pass to
    // received(), and replaces the token of those letters in the session script.
    const char* maa;
    const char* dai;
    const char* subn;
    const char* iam;
};

// Each answer comes a little after its request, so a test sees the wait
// before it ends, also on a busy machine.
const Replies& replies(Answer answer) {
    // Built once and kept for the whole run, so returning a reference is fine. The decision's
    // answer lists only Bo, which is how the accepted applicant disappears. The ${param...}
    // placeholders stand for the request's own parameters, so one script can answer the invitation
    // of lord-61 in the first test and of lord-52 in the second.
    static const Replies accepted{
        R"({"reply": [{"cmd": "emaa", "params": {"response_status": 200, "per_page_limit": 20, "item_count": 1,
 "page": 0, "alliance_applicant": [
 {"id": 32, "uid": "lord-32", "head": 0, "nickname": "Bo", "headlines": "", "power": 800, "kills": 1}]}, "delay_ms": 250}]})",
        R"({"reply": [{"cmd": "edai", "params": {"response_status": 200, "invited_id": "${param.invited_id}"}, "delay_ms": 250}]})",
        R"({"reply": [{"cmd": "esubn", "params": {"response_status": 200, "list": [
 {"user_id": "lord-61", "nickname": "Kimberly", "head": 5, "stronghold_lv": 20, "power": 1234567, "kills": 7}]}, "delay_ms": 250}]})",
        R"({"reply": [{"cmd": "eiam", "params": {"response_status": 200, "success": true,
 "target_uid": "${param.target_uid}"}, "delay_ms": 250}]})"};
    // The refusals keep the delay as well, so the wait can be seen before they arrive.
    static const Replies refused{
        R"({"reply": [{"cmd": "emaa", "params": {"response_status": 400, "response_c": 7}, "delay_ms": 250}]})",
        R"({"reply": [{"cmd": "edai", "params": {"response_status": 400, "response_c": 7}, "delay_ms": 250}]})",
        R"({"reply": [{"cmd": "esubn", "params": {"response_status": 400, "response_c": 7}, "delay_ms": 250}]})",
        R"({"reply": [{"cmd": "eiam", "params": {"response_status": 400, "response_c": 7}, "delay_ms": 250}]})"};
    // Empty scripts send nothing back, which leaves the client's own time limit as the only end of
    // the wait.
    static const Replies unanswered{"{}", "{}", "{}", "{}"};
    switch (answer) {
        case Answer::Accepted: return accepted;
        case Answer::Refused: return refused;
        case Answer::Unanswered: return unanswered;
    }
    return unanswered;
}

// The parameter decides all four answers at once, so a run is accepted, refused or unanswered
// throughout; the lists themselves are fetched in each case.
class AllianceInviteRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        // The manual clock starts from the client's present time and is set before anything else,
        // so that waits begun later are measured on it. waitEnds relies on this when it advances
        // the clock instead of sleeping.
        engine::Clock::useManualClock(client_timestamp());
        startAccount("road-alliance-invite-1");
        openView("alliance-invite-road");
        AllianceDataManager::getInstance()->resetAllData();
        // Search results live in the mail manager, outside the alliance data, and need a reset of
        // their own.
        MailDataManager::getInstance()->resetUserSearchResults();
        std::string scenario = road::fixture("alliance_invite/session.json");
        const Replies& answers = replies(GetParam());
        // As the tokens are replaced together with their quotes, each answer becomes a JSON object
        // in the script. All four must be in place before the log-in below hands the script over.
        scenario = road::replaced(scenario, "\"@MAA@\"", answers.maa);
        scenario = road::replaced(scenario, "\"@DAI@\"", answers.dai);
        scenario = road::replaced(scenario, "\"@SUBN@\"", answers.subn);
        scenario = road::replaced(scenario, "\"@IAM@\"", answers.iam);
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(scenario)));
        joinAllianceAtServerNow();
        useShippedLayouts();
        // The shipped global settings: the proposed players are on.
        GlobalData::purge();
        // Attached before the main scene opens, so an alert raised during opening is recorded too
        // and would break the exact comparisons in the tests.
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/../../../Classes/fixtures/alerts");
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    // GoogleTest runs this even when SetUp stopped at a fatal failure, so it has to cope with a
    // half-built stage.
    void TearDown() override {
        alerts.detach();
        // The scene is still null if the log-in failed. Otherwise the screens are removed first
        // and one frame is run, while the data they read still exists.
        if (scene != nullptr) scene->removeAllChildren();
        engine::Director::getInstance().step(0.02f);
        MailDataManager::getInstance()->resetUserSearchResults();
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        GlobalData::purge();
        // The clock is global to the process; left on manual, it would stand still for the tests
        // that follow.
        engine::Clock::useSystemClock();
    }

    // Null while the invitation screen is not open, since the lookup goes by tag and the cast
    // passes null through.
    NewAllianceInvitationLayer* screen() const {
        return dynamic_cast<NewAllianceInvitationLayer*>(scene->getChildByTag(screen_tag::kNewAllianceInvitationLayer));
    }
    // Collects what a player would see, in table order. A missing list or table gives an empty
    // vector, so callers can ask before a tab has been built.
    static std::vector<Row*> rows(List* list) {
        std::vector<Row*> out;
        engine::TableView* table = list != nullptr ? list->getTableView() : nullptr;
        if (table == nullptr) return out;
        for (ssize_t i = 0; i < table->getCellCount(); ++i) {
            // An index without a cell at the moment yields null and is skipped, so the result can
            // be shorter than the table's cell count.
            engine::TableCell* cell = table->cellAtIndex(i);
            auto* row = cell != nullptr ? dynamic_cast<Row*>(cell->getChildByTag(100)) : nullptr;
            // A cell may hold a row that is hidden; counting it would report a player who is not
            // on the screen.
            if (row != nullptr && row->isVisible()) out.push_back(row);
        }
        return out;
    }
    // The name as displayed, including any prefix such as the one in "(XY)Gus", so tests must look
    // rows up by the full label. A row without the label counts as an empty name.
    static std::string nameOf(Row* row) {
        auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(row->getLayout(), "Label_9"));
        return label != nullptr ? label->getString() : std::string();
    }
    static std::vector<std::string> names(List* list) {
        std::vector<std::string> out;
        for (Row* row : rows(list)) out.push_back(nameOf(row));
        return out;
    }
    // Returns the first match, or null once the player has left the list. Row pointers are fetched
    // anew for each use, because an answer may change the rows in between.
    static Row* rowNamed(List* list, const std::string& name) {
        for (Row* row : rows(list)) {
            if (nameOf(row) == name) return row;
        }
        return nullptr;
    }
    // Accepts a null row so that it can be chained with rowNamed; a player not found then shows up
    // as a null button.
    static engine::Widget* buttonOf(Row* row, const char* name) {
        return row != nullptr ? ui_get_child_widget(row->getLayout(), name) : nullptr;
    }
    // Until the server has received the request the n-th time.
    bool receivedTimes(const std::string& code, std::size_t times) const {
        // Stops as soon as the count is reached, so it cannot notice a request too many. The tests
        // therefore follow it with an exact check of the size.
        return pumpUntil([&] { return received(code).size() >= times; });
    }
    // The wait as the server took the request; the unanswered one runs out
    // on the client clock.
    static void waitEnds(Answer answer, const std::function<bool()>& ended) {
        // The 31000 ms lie just beyond the 30 s limit, so an unanswered wait expires without the
        // test really waiting that long. A failure in here ends only this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ended, [] { engine::Clock::advance(31000); }));
    }

    // Records each alert as "title/message", so one entry such as "W300088/W300089" checks both
    // text keys.
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
};

// One visit through the three tabs in a row. Each step follows the same pattern: tap, wait until
// the server has the request, check its parameters, let the wait end, then compare the rows with
// the kind of answer.
TEST_P(AllianceInviteRoadTest, TheLeadershipDecidesWithdrawsSearchesAndInvitesOverTheServer) {
    scene->showNewAllianceInvitationLayer();
    engine::Director::getInstance().step(0.02f);
    NewAllianceInvitationLayer* invitation = screen();
    ASSERT_NE(invitation, nullptr);

    // The applicants, names as sent (one is also a text key).
    List* applicants = invitation->getApplicantList();
    // No tab has been tapped yet: the applicants are the list the screen opens with.
    ASSERT_NE(applicants, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !applicants->isListLoading(); })) << HostControl::posted();
    ASSERT_TRUE(receivedTimes("gaal", 1)) << HostControl::posted();
    ASSERT_EQ(received("gaal").size(), 1u);
    EXPECT_EQ(received("gaal")[0].at("alliance_id").asString(), "a1");
    EXPECT_EQ(received("gaal")[0].at("page").asInt(), 0);
    EXPECT_EQ(names(applicants), (std::vector<std::string>{"B100033", "Bo"}));

    // Accept the first: its button waits until the answer, the refusal or 30 s.
    ASSERT_NO_FATAL_FAILURE(tapOn(buttonOf(rowNamed(applicants, "B100033"), "Button_12")));
    ASSERT_TRUE(receivedTimes("maa", 1)) << HostControl::posted();
    ASSERT_EQ(received("maa").size(), 1u);
    // The request names the application by its id, 31, and not by the player's uid.
    EXPECT_EQ(received("maa")[0].at("applicant_id").asInt(), 31);
    EXPECT_TRUE(received("maa")[0].at("approve").asBool());
    // The row is looked up on every pass, and its absence is tested first: after an accepted
    // answer B100033 is gone and there is no button left to ask for a spinner.
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), [&] {
        Row* first = rowNamed(applicants, "B100033");
        return first == nullptr || !RequestingSprite::hasRequestingSprite(buttonOf(first, "Button_12"));
    }));
    if (GetParam() == Answer::Accepted) {
        // The answer brought a list with Bo alone, and that list replaces the old one.
        EXPECT_EQ(names(applicants), (std::vector<std::string>{"Bo"}));
    } else {
        // A refusal or a time-out must neither drop the applicant nor leave the button greyed.
        EXPECT_EQ(names(applicants), (std::vector<std::string>{"B100033", "Bo"}));
        EXPECT_TRUE(buttonOf(rowNamed(applicants, "B100033"), "Button_12")->isBright());
    }
    // Still the one fetch from opening: the new rows came with the decision's answer, without
    // asking for the list again.
    EXPECT_EQ(received("gaal").size(), 1u);

    // The invited players; withdraw the second.
    ASSERT_NO_FATAL_FAILURE(tapOn(invitation->getTabBar(), "Button_5"));
    List* invited = invitation->getInvitedList();
    ASSERT_NE(invited, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !invited->isListLoading(); })) << HostControl::posted();
    EXPECT_EQ(names(invited), (std::vector<std::string>{"Cy", "Di"}));
    ASSERT_NO_FATAL_FAILURE(tapOn(buttonOf(rowNamed(invited, "Di"), "Button_10")));
    ASSERT_TRUE(receivedTimes("dai", 1)) << HostControl::posted();
    ASSERT_EQ(received("dai").size(), 1u);
    EXPECT_EQ(received("dai")[0].at("invited_id").asInt(), 42);
    // Both rows are checked, so a spinner that turns up on Cy's button also keeps the wait open.
    // Di's row may be missing here, which counts as finished for him.
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), [&] {
        return !RequestingSprite::hasRequestingSprite(buttonOf(rowNamed(invited, "Cy"), "Button_10")) &&
               (rowNamed(invited, "Di") == nullptr ||
                !RequestingSprite::hasRequestingSprite(buttonOf(rowNamed(invited, "Di"), "Button_10")));
    }));
    // The answer to a withdrawal carries only the id, no list, so the client has to take Di out by
    // itself; the single "gail" request below shows that it did not fetch the list again.
    const std::vector<std::string> left =
        GetParam() == Answer::Accepted ? std::vector<std::string>{"Cy"} : std::vector<std::string>{"Cy", "Di"};
    EXPECT_EQ(names(invited), left);
    EXPECT_EQ(received("gail").size(), 1u);

    // The players' tab: the proposed players, then a search by name.
    ASSERT_NO_FATAL_FAILURE(tapOn(invitation->getTabBar(), "Button_3"));
    List* search = invitation->getSearchList();
    ASSERT_NE(search, nullptr);
    // Waits for the row count, since the proposed players arrive from the server after the tab is
    // opened.
    ASSERT_TRUE(pumpUntil([&] { return search->getRowCount() == 3; })) << HostControl::posted();
    EXPECT_EQ(names(search), (std::vector<std::string>{"Ed", "Fay", "(XY)Gus"}));
    // Gus is listed but cannot be invited: his button is greyed before anything has been tapped.
    EXPECT_FALSE(buttonOf(rowNamed(search, "(XY)Gus"), "Button_11")->isBright());
    // The spaces around the name are deliberate: the server must receive "kimberly" without them.
    invitation->getSearchField()->setString("  kimberly ");
    ASSERT_NO_FATAL_FAILURE(tapOn(invitation->getSearchWidget(), "Button_3"));
    ASSERT_TRUE(receivedTimes("subn", 1)) << HostControl::posted();
    ASSERT_EQ(received("subn").size(), 1u);
    EXPECT_EQ(received("subn")[0].at("nickname").asString(), "kimberly");
    EXPECT_EQ(received("subn")[0].at("type").asInt(), 1);
    // Holds in the answered runs because the answer is delayed by 250 ms; an immediate one could
    // end the search before this line.
    EXPECT_TRUE(search->isSearchRunning());
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), [&] { return !search->isSearchRunning(); }));
    EXPECT_TRUE(ui_get_child_widget(invitation->getSearchWidget(), "Button_3")->isBright());
    if (GetParam() != Answer::Accepted) {
        // Nothing found: the tip names the keyword, and a new search can go.
        EXPECT_TRUE(rows(search).empty());
        EXPECT_TRUE(search->getEmptyTip()->isVisible());
        // The refused and unanswered runs end here, as there is no Kimberly to invite. What they
        // do to an invitation is covered by the next test, which invites a proposed player
        // instead.
        return;
    }
    // The result takes the place of the three proposed players and is not added to them.
    EXPECT_EQ(names(search), (std::vector<std::string>{"Kimberly"}));

    // Invite the player found.
    ASSERT_NO_FATAL_FAILURE(tapOn(buttonOf(rowNamed(search, "Kimberly"), "Button_11")));
    ASSERT_TRUE(receivedTimes("iam", 1)) << HostControl::posted();
    ASSERT_EQ(received("iam").size(), 1u);
    EXPECT_EQ(received("iam")[0].at("target_uid").asString(), "lord-61");
    // Only the accepted run gets this far, so a plain pump is enough and no clock has to be
    // advanced.
    ASSERT_TRUE(pumpUntil([&] { return !search->isInviteRunning(); })) << HostControl::posted();
    // The whole record is compared, so this also proves that no step before the invitation raised
    // an alert.
    EXPECT_EQ(alerts, (std::vector<std::string>{"W300088/W300089"}));
}

// The invitation itself refused or unanswered: the wait ends without an
// alert and the invite button works again.
TEST_P(AllianceInviteRoadTest, AnInvitationWaitEndsAndItsButtonWorksAgain) {
    scene->showNewAllianceInvitationLayer();
    engine::Director::getInstance().step(0.02f);
    NewAllianceInvitationLayer* invitation = screen();
    ASSERT_NE(invitation, nullptr);
    // Goes straight to the proposed players, whose rows can be invited without a search, so that
    // each kind of answer reaches the invitation.
    ASSERT_NO_FATAL_FAILURE(tapOn(invitation->getTabBar(), "Button_3"));
    List* search = invitation->getSearchList();
    ASSERT_TRUE(pumpUntil([&] { return search->getRowCount() == 3; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(tapOn(buttonOf(rowNamed(search, "Fay"), "Button_11")));
    ASSERT_TRUE(receivedTimes("iam", 1)) << HostControl::posted();
    ASSERT_EQ(received("iam").size(), 1u);
    EXPECT_EQ(received("iam")[0].at("target_uid").asString(), "lord-52");
    // The button is greyed as long as the invitation is out; it must be bright again after a
    // failed wait.
    EXPECT_FALSE(buttonOf(rowNamed(search, "Fay"), "Button_11")->isBright());
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), [&] { return !search->isInviteRunning(); }));
    EXPECT_EQ(search->getInviteWaitingSprite(), nullptr);
    if (GetParam() == Answer::Accepted) {
        // Success is announced with one alert, and the retry below applies only to the other two
        // answers.
        EXPECT_EQ(alerts, (std::vector<std::string>{"W300088/W300089"}));
        return;
    }
    EXPECT_TRUE(alerts.empty());
    // One more frame before the button is read, so that the row can be redrawn after the wait has
    // ended.
    engine::Director::getInstance().step(0.02f);
    EXPECT_TRUE(buttonOf(rowNamed(search, "Fay"), "Button_11")->isBright());
    ASSERT_NO_FATAL_FAILURE(tapOn(buttonOf(rowNamed(search, "Fay"), "Button_11")));
    // A bright button alone would not prove much; a second request at the server shows that the
    // tap is really taken again.
    EXPECT_TRUE(receivedTimes("iam", 2));
}

// Two tests with three answers each make six runs, named after the answer so that a failure tells
// which one it was.
INSTANTIATE_TEST_SUITE_P(Answers, AllianceInviteRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
