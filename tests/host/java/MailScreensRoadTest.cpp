// The mail screens on the whole road: the inbox's first page and its "more"
// pages come from the scripted game server through the Java host, and the
// "more" wait ends on each of the server's ways to answer it (a page, a
// refusal, no answer within 30 s); a tapped mail opens and is read; its
// deletion closes it only on the answer, its star stays as tapped. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <string>

#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "HostControl.h"
#include "Logic/Mail/MailManager.h"
#include "ScriptedGameServer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailOverviewTableViewBaseLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "ui/TableView.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using Row = MailOverviewItemWidget;

// A page of count player mails from firstId on, older ones later, of the total.
std::string pageAnswer(int firstId, int count, int total) {
    // Ids rise while "datatime" falls by one second per id, so the highest id is the oldest mail:
    // pageAnswer(100, 20, 45) lists 100 to 119 with 119 the oldest, and the page after it must
    // start at 120.
    std::string list;
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        list += std::string(i > 0 ? "," : "") + R"({"id": )" + std::to_string(id) +
                R"(, "type": 1, "subtype": 1, "reply_id": )" + std::to_string(id) + R"(, "datatime": )" +
                std::to_string(1700000000 - id) + R"(, "ownername": "Kim", "owner": "lord-3", "topic": "Mail )" +
                std::to_string(id) + R"(", "message": "Hello", "viewed": 0})";
    }
    // "count" carries the total, not the length of the list. With 45 announced and 20 listed there
    // is still more to fetch, which the row counts in the first test depend on.
    return R"({"reply": [{"cmd": "eglbnt", "params": {"response_status": 200, "type": 1, "count": )" +
           std::to_string(total) + R"(, "list": [)" + list + "]}}]}";
}
std::string refusalOf(const std::string& answer) {
    return R"({"reply": [{"cmd": ")" + answer + R"(", "params": {"response_status": 400, "response_c": 3}}]})";
}
// The placeholder goes into the scenario as plain text; nothing on the C++ side fills it in.
std::string echoOf(const std::string& answer) {
    return R"({"reply": [{"cmd": ")" + answer + R"(", "params": {"response_status": 200, "ids": "${param.ids}"}}]})";
}
// An entry with no "reply" list at all, unlike a refusal, which does reply but with status 400.
const char* const kUnanswered = "{}";

class MailScreensRoadTest : public road::RoadStage {
protected:
    // Mail data is cleared before the login so that no mail of an earlier test counts as already
    // loaded. The scenario given at login already holds the first page, ids 100 to 119 of 45, so a
    // test can open the inbox without calling answerWith first.
    void SetUp() override {
        startAccount("road-mail-screens-1");
        openView("mail-screens-road");
        useShippedLayouts();
        ASSERT_NE(MailManager::getInstance(), nullptr);
        MailDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario(pageAnswer(100, 20, 45), echoOf("eld"), echoOf("ela"))));
        joinAllianceAtServerNow();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        MailDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // The markers are replaced together with their quotes, so each answer lands in the session as
    // a JSON object and not as a string.
    static std::string scenario(const std::string& page, const std::string& del, const std::string& save) {
        std::string text = road::replaced(road::fixture("mail_screens/session.json"), "\"@GLBNT@\"", page);
        text = road::replaced(text, "\"@LD@\"", del);
        return road::withJoinZoneAnswer(road::replaced(text, "\"@LA@\"", save));
    }
    // Swaps the whole scenario, so all three answers must be given each time, even those a test
    // does not care about. Call it before the tap whose request it should answer, and inside
    // ASSERT_NO_FATAL_FAILURE, since a failed load only returns from this method.
    void answerWith(const std::string& page, const std::string& del, const std::string& save) {
        host::Scenario next;
        std::string error;
        ASSERT_TRUE(next.loadText(scenario(page, del, save), error)) << error;
        server_.setScenario(next);
    }
    // Returns after a single frame, while the first page may still be under way; callers pump
    // until isWaiting() is false before they look at rows.
    MailOverviewLayer* openInbox() {
        MailOverviewLayer* screen = scene->getMailOverviewLayer();
        screen->setMailType(kMailTypeInbox);
        screen->updateMails();
        scene->showMailOverviewLayer();
        engine::Director::getInstance().step(0.02f);
        return screen;
    }
    // Searches only the rows now visible, so a row scrolled out of view gives nullptr just like an
    // unknown id. Scroll to it and step a frame first.
    static Row* rowOf(MailOverviewLayer* screen, int mailId) {
        for (const auto& entry : screen->getTableViewLayer()->getVisibleItems()) {
            auto* row = dynamic_cast<Row*>(entry.second);
            if (row != nullptr && row->getMailId() == mailId) return row;
        }
        return nullptr;
    }
    // Null while no detail layer hangs in the scene, which is how the deletion test tells closed
    // from open.
    MailDetailLayer* detail() const {
        return dynamic_cast<MailDetailLayer*>(scene->getChildByTag(screen_tag::kMailDetailLayer));
    }
};

}  // namespace

TEST_F(MailScreensRoadTest, TheInboxPagesOnAndEveryMoreWaitEnds) {
    MailOverviewLayer* screen = openInbox();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isWaiting(); })) << HostControl::posted();
    ASSERT_EQ(received("glbnt").size(), 1u);
    EXPECT_EQ(received("glbnt").back().at("last_mail_id").asInt(), 0);
    MailOverviewTableViewBaseLayer* table = screen->getTableViewLayer();
    // 20 mails plus the "more" row.
    ASSERT_EQ(table->getRowIds().size(), 21u);

    struct Case {
        road::Answer kind;
        std::string page;
        std::size_t rowsAfter;
    };
    // The failing answers come first because they must leave the 21 rows as they are. The accepted
    // page then adds ids 120 to 139: 40 mails plus the "more" row, which remains as 40 is below
    // 45.
    const Case cases[] = {
        {road::Answer::Refused, refusalOf("eglbnt"), 21},
        {road::Answer::Unanswered, kUnanswered, 21},
        {road::Answer::Accepted, pageAnswer(120, 20, 45), 41},
    };
    // Starts at 1 for the first page's own request.
    std::size_t sent = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(road::answerName(c.kind));
        ASSERT_NO_FATAL_FAILURE(answerWith(c.page, echoOf("eld"), echoOf("ela")));
        // Read before the tap, because an accepted page brings older mails and the request must
        // carry the id from before it.
        const int oldest = MailDataManager::getInstance()->getMailListData(kMailTypeInbox)->getLastMailId();
        engine::TableView* view = table->getTableView();
        // The "more" row is the last one, so the table is scrolled to its end and drawn once;
        // otherwise rowOf would not find it.
        view->setContentOffset(view->maxContainerOffset(), false);
        engine::Director::getInstance().step(0.02f);
        Row* more = rowOf(screen, Row::LOAD_MORE);
        ASSERT_NE(more, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOnly(more->getMoreView(), "Button_5"));
        ASSERT_TRUE(table->isRequestingMore());
        // A second tap during the wait must not send another request; the count after the wait
        // checks this.
        ASSERT_NO_FATAL_FAILURE(tapOn(more->getMoreView(), "Button_5"));
        ASSERT_NO_FATAL_FAILURE(endOfWait(c.kind, [&] { return !table->isRequestingMore(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(table->getSpinner(), nullptr);
        ASSERT_EQ(received("glbnt").size(), ++sent) << "one request per wait";
        EXPECT_EQ(received("glbnt").back().at("last_mail_id").asInt(), oldest);
        EXPECT_EQ(table->getRowIds().size(), c.rowsAfter);
    }
}

TEST_F(MailScreensRoadTest, AReadMailIsDeletedOnlyOnTheAnswerAndItsStarStays) {
    MailOverviewLayer* screen = openInbox();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isWaiting(); })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(tapOn(rowOf(screen, 100)->getLetterView()));
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getMailId(), 100);
    ASSERT_TRUE(pumpUntil([&] { return received("lr").size() == 1; }));
    EXPECT_EQ(received("lr").back().at("ids").asValueVector().at(0).asInt(), 100);

    struct Case {
        road::Answer kind;
        std::string answer;
    };
    // Neither case confirms the star, so a mark still showing afterwards can only be the local
    // one.
    const Case stars[] = {{road::Answer::Refused, refusalOf("ela")}, {road::Answer::Unanswered, kUnanswered}};
    for (const Case& c : stars) {
        SCOPED_TRACE(road::answerName(c.kind));
        MailCommandWidget* bar = detail()->getBody()->getCommandBar();
        ASSERT_NO_FATAL_FAILURE(answerWith(kUnanswered, echoOf("eld"), c.answer));
        ASSERT_NO_FATAL_FAILURE(tapOn(bar->currentPanel(), "Image_47"));
        ASSERT_TRUE(pumpUntil([&] { return !received("la").empty(); }));
        // The condition is never true, so this pumps for the whole quiet wait and gives a late
        // refusal time to arrive before the mark is checked.
        pumpUntil([] { return false; }, kQuietWait);
        EXPECT_TRUE(ui_get_child_widget(bar->getLayout(), "Image_48")->isVisible()) << "the local mark stays";
        ASSERT_NO_FATAL_FAILURE(tapOn(bar->currentPanel(), "Image_47"));  // unsaved again
    }

    // The accepted deletion has to be last: it closes the detail layer and drops mail 100, which
    // the other two cases need open and stored.
    const Case deletions[] = {{road::Answer::Refused, refusalOf("eld")},
                              {road::Answer::Unanswered, kUnanswered},
                              {road::Answer::Accepted, echoOf("eld")}};
    std::size_t sent = 0;
    for (const Case& c : deletions) {
        SCOPED_TRACE(road::answerName(c.kind));
        ASSERT_NO_FATAL_FAILURE(answerWith(kUnanswered, c.answer, echoOf("ela")));
        ASSERT_NO_FATAL_FAILURE(tapOn(detail()->getBody()->getCommandBar()->currentPanel(), "Image_14"));
        ASSERT_NO_FATAL_FAILURE(confirmYes());
        // Waits until the server holds this round's request, so the checks below judge the outcome
        // of the answer and not a deletion still on its way.
        ASSERT_TRUE(pumpUntil([&] { return received("ld").size() == sent + 1; }));
        ++sent;
        if (c.kind == road::Answer::Accepted) {
            ASSERT_TRUE(pumpUntil([&] { return detail() == nullptr; })) << HostControl::posted();
            EXPECT_EQ(MailDataManager::getInstance()->getMailData_(100), nullptr);
        } else {
            // Here the timeout is the expected result: the layer must stay open through the whole
            // quiet wait.
            EXPECT_FALSE(pumpUntil([&] { return detail() == nullptr; }, kQuietWait));
            EXPECT_NE(MailDataManager::getInstance()->getMailData_(100), nullptr);
        }
    }
}
