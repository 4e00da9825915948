// The report pages on the whole road: a battle report opened from the report
// list shows its columns and its detail button, whose details come from the
// scripted game server through the Java host and whose wait ends on each of
// the server's ways to answer (the players, a refusal, no answer within
// 30 s); the gathering category opens the gather page, which asks for its
// first page when none is held and ends its wait likewise. The test thread
// plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "HostControl.h"
#include "Logic/Mail/MailManager.h"
#include "ScriptedGameServer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailOverviewTableViewBaseLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/NewMailListLayer.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "View/Widget/Mail/MailReportBattleDetailWindow.h"
#include "ui/ScrollView.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using Row = MailOverviewItemWidget;

// The mail's params travel as a JSON text inside a JSON string, so the quotes carry backslashes.
// The raw literals keep these as written, and reportPage adds the outer quotes.
const char* const kBattleParams =
    R"({\"battle_status\":1,\"battle_type\":1,\"battle_flag\":1,\"contents\":{\"att\":{\"name\":\"Lord\",\"x\":250,)"
    R"(\"y\":498,\"soldiers\":{\"1001\":{\"kills\":120,\"losses\":10,\"wounded\":25,\"survive\":465}}},)"
    R"(\"def\":{\"name\":\"Kim\",\"a_shortname\":\"WLF\",\"x\":260,\"y\":502,)"
    R"(\"soldiers\":{\"1001\":{\"kills\":35,\"losses\":120,\"wounded\":60,\"survive\":120}}}},)"
    R"(\"loot\":{\"wood\":1200,\"food\":800}})";

// A page with two battle reports. The tests open 212, which carries the full battle data; 207 is
// only its neighbour in the list.
std::string reportPage() {
    return std::string(R"({"reply": [{"cmd": "eglbnt", "params": {"response_status": 200, "type": 2, "count": 2, "list": [)") +
           R"({"id": 212, "type": 2, "subtype": 12, "datatime": 1717289200, "reply_id": 212, "owner": "0", "owner_sid": 1,)" +
           R"( "viewed": 0, "x": 260, "y": 502, "params": ")" + kBattleParams + R"("},)" +
           R"({"id": 207, "type": 2, "subtype": 7, "datatime": 1717288900, "reply_id": 207, "owner": "0", "owner_sid": 1,)" +
           R"( "viewed": 0, "x": 260, "y": 502, "params": "{\"unscount\":0,\"map_type\":3,\"lv\":1,\"def_troops\":{\"1001\":40}}"}]}}]})";
}
// One gathering report, whose res_value of 20000 has to appear on the page as "+20,000".
std::string gatherPage() {
    return R"({"reply": [{"cmd": "eglbnt", "params": {"response_status": 200, "type": 7, "count": 1, "list": [)"
           R"({"id": 704, "type": 7, "subtype": 4, "datatime": 1717288400, "reply_id": 704, "owner": "0", "owner_sid": 1,)"
           R"( "viewed": 0, "x": 240, "y": 480, "params": "{\"res_type\":4,\"res_value\":20000,\"to_server\":1}"}]}}]})";
}
// Two players, one with an alliance short name and one without, so the window must show "(WLF)Kim"
// next to a plain "Lord". The mail id is echoed from the request.
const char* const kDetails =
    R"({"reply": [{"cmd": "egbd", "params": {"response_status": 200, "mail_id": "${param.mail_id}", "page": 0,)"
    R"( "per_page_limit": 20, "item_count": 2, "detail_list": [{"r": 1, "uid": "1000042", "n": "Lord",)"
    R"( "t": [[1001, 120, 10, 25, 465]], "kill_soldier": 30}, {"r": 2, "uid": "1000043", "n": "Kim", "asn": "WLF",)"
    R"( "t": [[1001, 35, 120, 60, 120]], "kill_soldier": 12}]}}]})";
// Builds an error answer under the command name the client waits for, so one helper serves the
// details, the page and the claim.
std::string refusalOf(const std::string& answer) {
    return R"({"reply": [{"cmd": ")" + answer + R"(", "params": {"response_status": 400, "response_c": 3}}]})";
}
const char* const kUnanswered = "{}";
// An official mail with 100 gold still to collect: attached is 0 here and has to be 1 once the
// claim is accepted.
std::string systemPage() {
    return R"({"reply": [{"cmd": "eglbnt", "params": {"response_status": 200, "type": 5, "count": 1, "list": [)"
           R"({"id": 414, "type": 5, "subtype": 14, "datatime": 1717288400, "reply_id": 414, "owner": "0", "owner_sid": 1,)"
           R"( "viewed": 0, "message": "Sorry for the wait.", "attached": 0, "attachment": "{\"gold\":100}"}]}}]})";
}
const char* const kClaimed =
    R"({"reply": [{"cmd": "elgar", "params": {"response_status": 200, "letter_id": "${param.letter_id}",)"
    R"( "attachment": {"gold": 100}}}]})";

// Logs in with a scripted session and opens the main scene; each test then swaps the server's
// answers and drives the real screens by taps. The helpers find screens by tag each time, so a
// closed screen shows up as null instead of a stale pointer.
class MailReportsRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-mail-reports-1");
        openView("mail-reports-road");
        useShippedLayouts();
        ASSERT_NE(MailManager::getInstance(), nullptr);
        // The mail data is a singleton. A page held from an earlier test could keep a screen from
        // asking the server, so it is emptied before the login.
        MailDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario(reportPage(), kDetails)));
        joinAllianceAtServerNow();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        MailDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        // The player's data is shared between tests as well, and the alliance joined in SetUp
        // would stay in it.
        GameUser::getInstance()->resetAllData();
    }
    // Fills the three markers of the session file, quotes included, so that each answer becomes an
    // object in the JSON. A claim stays unanswered unless a test passes its own answer.
    static std::string scenario(const std::string& page, const std::string& details,
                                const std::string& claim = kUnanswered) {
        std::string text = road::replaced(road::fixture("mail_reports/session.json"), "\"@GLBNT@\"", page);
        text = road::replaced(text, "\"@LGAR@\"", claim);
        return road::withJoinZoneAnswer(road::replaced(text, "\"@GBD@\"", details));
    }
    // Replaces all answers at once for the running session. The page and details must be given
    // each time, even when only the claim changes.
    void answerWith(const std::string& page, const std::string& details, const std::string& claim = kUnanswered) {
        host::Scenario next;
        std::string error;
        ASSERT_TRUE(next.loadText(scenario(page, details, claim), error)) << error;
        server_.setScenario(next);
    }
    NewMailLayer* openMail() {
        scene->showMailLayerFromBottom();
        // One short frame runs before the layer is looked up by its tag; the result is null if it
        // isn't there.
        engine::Director::getInstance().step(0.02f);
        return dynamic_cast<NewMailLayer*>(scene->getChildByTag(screen_tag::kNewMailLayer));
    }
    // Searches only the rows the table shows at the moment, so a mail scrolled out of view gives
    // null just like one that never arrived.
    static Row* rowOf(MailOverviewLayer* screen, int mailId) {
        for (const auto& entry : screen->getTableViewLayer()->getVisibleItems()) {
            auto* row = dynamic_cast<Row*>(entry.second);
            if (row != nullptr && row->getMailId() == mailId) return row;
        }
        return nullptr;
    }
    NewMailReportLayer* report() const {
        // Gives null once the report is closed, which is what the tests wait for after the back
        // button.
        return dynamic_cast<NewMailReportLayer*>(scene->getChildByTag(screen_tag::kNewMailReportLayer));
    }
    MailReportResourceGatherLayer* gather() const {
        return dynamic_cast<MailReportResourceGatherLayer*>(
            scene->getChildByTag(screen_tag::kMailReportResourceGatherLayer));
    }
};

}  // namespace

TEST_F(MailReportsRoadTest, ABattleReportOpensFromItsListAndEveryDetailWaitEnds) {
    NewMailLayer* mail = openMail();
    ASSERT_NE(mail, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(mail->getList()->getRow(kMailTypeBattleReport), NewMailListLayer::Names::kTapArea));
    auto* list = dynamic_cast<MailOverviewLayer*>(scene->getChildByTag(screen_tag::kMailOverviewLayer));
    ASSERT_NE(list, nullptr);
    // The wait must be over and the row built before the tap below, which uses the row without a
    // null check.
    ASSERT_TRUE(pumpUntil([&] { return !list->isWaiting() && rowOf(list, 212) != nullptr; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(tapOn(rowOf(list, 212)->getLetterView()));
    ASSERT_NE(report(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return report()->getInfoLayer() != nullptr; })) << "the sheets come in";
    NewMailReportInfoLayer* body = report()->getInfoLayer();
    EXPECT_EQ(body->getMailId(), 212);
    ASSERT_NE(body->getDetailButtonWidget(), nullptr);

    struct Case {
        road::Answer kind;
        std::string answer;
    };
    // The accepted answer comes last, so no details from an earlier round can fill the list that
    // the first two rounds expect to be empty.
    const Case cases[] = {{road::Answer::Refused, refusalOf("egbd")},
                          {road::Answer::Unanswered, kUnanswered},
                          {road::Answer::Accepted, kDetails}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(road::answerName(c.kind));
        ASSERT_NO_FATAL_FAILURE(answerWith(reportPage(), c.answer));
        // The detail button has to be in view to be tapped, so the page is scrolled down and given
        // a frame to settle.
        body->getScrollView()->jumpToBottom();
        engine::Director::getInstance().step(0.02f);
        ASSERT_NO_FATAL_FAILURE(tapOn(body->getDetailButtonWidget(), "Button_6"));
        auto* window = shownOnPopup<MailReportBattleDetailWindow>();
        ASSERT_NE(window, nullptr);
        // The page behind must not scroll while the window is open; the end of the round checks
        // that closing the window turns scrolling on again.
        EXPECT_FALSE(body->getScrollView()->isTouchEnabled());
        // Counts across rounds: the first expects one request in all, the second two, the third
        // three. A window that sent none or two would fail here.
        ASSERT_TRUE(pumpUntil([&] { return received("gbd").size() == sent + 1; }));
        ++sent;
        EXPECT_EQ(received("gbd").back().at("mail_id").asInt(), 212);
        // Only the unanswered round needs the 30 s, which is the limit after which the window
        // gives up.
        ASSERT_NO_FATAL_FAILURE(endOfWait(c.kind, [&] { return !window->isRequesting(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        // The spinner may go some frames after the request has ended, so this is pumped for and
        // not checked at once.
        ASSERT_TRUE(pumpUntil([&] { return window->getSpinner() == nullptr; }));
        if (c.kind == road::Answer::Accepted) {
            ASSERT_TRUE(pumpUntil([&] { return !window->getItems().empty(); }));
            // Troop rows need the troop tables, which this session does not load; the players' rows come anyway.
            std::vector<std::string> names;
            for (const auto& item : window->getItems()) {
                if (item.type == MailReportBattleDetailItemWidget::NamePlayer) names.push_back(item.name);
            }
            // The order matters too: the attacker's side is listed first, under the title checked
            // below.
            EXPECT_EQ(names, (std::vector<std::string>{"Lord", "(WLF)Kim"}));
            EXPECT_EQ(window->getItems().front().type, MailReportBattleDetailItemWidget::TitleAttacker);
        } else {
            EXPECT_TRUE(window->getItems().empty());
        }
        // The window is closed and awaited in each round, so the next tap opens a new one with its
        // own request.
        ASSERT_NO_FATAL_FAILURE(tapOn(window->getRoot(), "Button_5"));
        ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<MailReportBattleDetailWindow>() == nullptr; }));
        EXPECT_TRUE(body->getScrollView()->isTouchEnabled()) << "the closed window gives the scroll back";
    }
    report()->onBackButtonClicked();
    ASSERT_TRUE(pumpUntil([&] { return report() == nullptr; }));
}

TEST_F(MailReportsRoadTest, TheGatherPageAsksForItsFirstPageAndEveryWaitEnds) {
    struct Case {
        road::Answer kind;
        std::string answer;
        bool empty;
    };
    // The page asks the server only when it holds none, so the accepted answer must come last.
    // Placed earlier, its mail would be kept and the next round would send no request.
    const Case cases[] = {{road::Answer::Refused, refusalOf("eglbnt"), true},
                          {road::Answer::Unanswered, kUnanswered, true},
                          {road::Answer::Accepted, gatherPage(), false}};
    NewMailLayer* mail = openMail();
    ASSERT_NE(mail, nullptr);
    // Mail lists use the same request, so counting starts from what the server has already
    // received and not from zero.
    std::size_t sent = received("glbnt").size();
    for (const Case& c : cases) {
        SCOPED_TRACE(road::answerName(c.kind));
        ASSERT_NO_FATAL_FAILURE(answerWith(c.answer, kDetails));
        ASSERT_NO_FATAL_FAILURE(tapOn(mail->getList()->getRow(kMailTypeGatherReport), NewMailListLayer::Names::kTapArea));
        ASSERT_NE(gather(), nullptr);
        MailReportResourceGatherLayer* screen = gather();
        ASSERT_TRUE(pumpUntil([&] { return received("glbnt").size() == sent + 1; })) << HostControl::posted();
        ++sent;
        EXPECT_EQ(received("glbnt").back().at("type").asInt(), 7);
        // An id of 0 means no mail is held yet, so the first page is asked for.
        EXPECT_EQ(received("glbnt").back().at("last_mail_id").asInt(), 0);
        ASSERT_NO_FATAL_FAILURE(endOfWait(c.kind, [&] { return !screen->isWaiting(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(screen->getSpinner(), nullptr);
        EXPECT_FALSE(screen->getOverlay()->isVisible());
        // After a refusal or a time-out the page must say that it is empty, and with a report it
        // must not.
        EXPECT_EQ(screen->getEmptyWidget()->isVisible(), c.empty);
        if (!c.empty) {
            ASSERT_NE(screen->getInfoLayer(), nullptr);
            ASSERT_EQ(screen->getInfoLayer()->getRows().size(), 2u) << "the report and the footer";
            EXPECT_EQ(screen->getInfoLayer()->getRows()[0].resources[0].amount, "+20,000");
        }
        scene->closeMailReportResourceGatherLayer();
        // The next round opens the page anew and checks for it right after the tap, so the old one
        // has to be gone first.
        ASSERT_TRUE(pumpUntil([&] { return gather() == nullptr; }));
    }
}

TEST_F(MailReportsRoadTest, AnOfficialCompensationMailIsClaimedOnceAndEveryClaimWaitEnds) {
    ASSERT_NO_FATAL_FAILURE(answerWith(systemPage(), kDetails));
    NewMailLayer* mail = openMail();
    ASSERT_NE(mail, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(mail->getList()->getRow(kMailTypeOfficial), NewMailListLayer::Names::kTapArea));
    auto* list = dynamic_cast<MailOverviewLayer*>(scene->getChildByTag(screen_tag::kMailOverviewLayer));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !list->isWaiting() && rowOf(list, 414) != nullptr; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(tapOn(rowOf(list, 414)->getLetterView()));
    auto* reward = dynamic_cast<MailSystemRewardLayer*>(scene->getChildByTag(screen_tag::kMailSystemRewardLayer));
    ASSERT_NE(reward, nullptr);
    MailSystemRewardScrollLayer* body = reward->getBody();
    // The claim button sits in this panel, which has to be visible while the reward is
    // uncollected.
    ASSERT_TRUE(body->getButtonPanel()->isVisible());

    struct Case {
        road::Answer kind;
        std::string answer;
    };
    // Accepted is last because it collects the reward, after which the button offers no further
    // claim.
    const Case cases[] = {{road::Answer::Refused, refusalOf("elgar")},
                          {road::Answer::Unanswered, kUnanswered},
                          {road::Answer::Accepted, kClaimed}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(road::answerName(c.kind));
        ASSERT_NO_FATAL_FAILURE(answerWith(systemPage(), kDetails, c.answer));
        // Two taps in a row: the first must mark the claim as pending at once, before any answer
        // is pumped in, so that the second finds it pending and sends nothing.
        ASSERT_NO_FATAL_FAILURE(tapOnly(body->getButtonPanel(), "Button_6"));
        ASSERT_TRUE(body->isClaimPending());
        ASSERT_NO_FATAL_FAILURE(tapOn(body->getButtonPanel(), "Button_6"));
        ASSERT_TRUE(pumpUntil([&] { return received("lgar").size() == sent + 1; }));
        ++sent;
        EXPECT_EQ(received("lgar").back().at("letter_id").asInt(), 414);
        ASSERT_NO_FATAL_FAILURE(endOfWait(c.kind, [&] { return !body->isClaimPending(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(body->getSpinner(), nullptr);
        // The condition is never true, so this pumps for the whole kQuietWait and its result is
        // ignored. It gives a wrongly sent second request time to reach the server before the
        // count is checked.
        pumpUntil([] { return false; }, kQuietWait);
        EXPECT_EQ(received("lgar").size(), sent) << "a pending claim sent no second request";
    }
    // Checked after all rounds: the accepted claim has changed the stored mail as well as the
    // button.
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(414)->getAttached(), 1);
    EXPECT_FALSE(ui_get_child_button(body->getButtonPanel(), "Button_6")->isBright()) << "collected";
    reward->onBackButtonClicked();
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(screen_tag::kMailSystemRewardLayer) == nullptr; }));
}
