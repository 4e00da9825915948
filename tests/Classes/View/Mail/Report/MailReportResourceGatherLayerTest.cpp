// The gather page: with reports held it shows them at once, one row each
// with the gathered resource and its drops, and a footer with the commands;
// with none it asks for the first page, dimmed with a spinner that ends on
// the answer, a refusal or a time-out, and shows the empty text when there is
// no report; the sample account's report names its tile.
#include "View/Mail/Report/MailReportResourceGatherLayer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Logic/ErrorAnswer.h"
#include "ReportStage.h"
#include "ScreenCheck.h"
#include "View/RequestWait.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "2d/ColorLayer.h"

namespace {

using Row = MailReportResourceGatherItemWidget;

class MailReportResourceGatherLayerTest : public ReportStage {
protected:
    // The mail data is handed over before the screen is shown. The screen may still be loading on
    // return, so tests wait with until() for the info layer or for the waiting state.
    MailReportResourceGatherLayer* open() {
        MailReportResourceGatherLayer* screen = scene->getMailReportResourceGatherLayer();
        screen->updateMail();
        scene->showMailReportResourceGatherLayer();
        frames();
        return screen;
    }
    // Subtype 4 filed under the gather report type; the params string carries the resource, the
    // tile and the drops.
    static engine::ValueMap gatherMail(int id, const std::string& params) {
        return reportMail(id, 4, params, kMailTypeGatherReport);
    }
    // Builds a page answer for type 7 whose count matches its list. With no mails it is still a
    // successful answer, with count 0, which is how the empty case is made.
    static engine::ValueMap pageOf(const std::vector<engine::ValueMap>& mails) {
        engine::ValueVector list;
        for (const auto& mail : mails) list.emplace_back(mail);
        return {{"response_status", 200}, {"type", 7}, {"count", static_cast<int>(mails.size())}, {"list", list}};
    }
    // An absent label reads as "<missing>", so it can't be mistaken for a label that is there but
    // blank.
    static std::string text(engine::Widget* root, const std::string& name) {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<missing>";
    }
};

TEST_F(MailReportResourceGatherLayerTest, HeldReportsShowAtOnceWithTheirLinesAndTheFooter) {
    store(kMailTypeGatherReport,
          {gatherMail(2, R"({"res_type":4,"res_value":12500,"resource_tile_id":0,"to_server":3})"),
           gatherMail(1, R"({"res_type":6,"res_value":800,"material":{"987654":2}})")});
    MailReportResourceGatherLayer* screen = open();
    ASSERT_TRUE(until([&] { return screen->getInfoLayer() != nullptr; }));
    EXPECT_TRUE(sentOf("glbnt").empty()) << "no request with reports held";
    EXPECT_FALSE(screen->getEmptyWidget()->isVisible());
    const auto& rows = screen->getInfoLayer()->getRows();
    // Two reports and the footer, which is a row of its own at the end.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title.serverId, 3);
    EXPECT_EQ(rows[0].resources.size(), 1u);
    EXPECT_EQ(rows[0].resources[0].amount, "+12,500");
    // The second report has one resource and one material the tables don't know. The material must
    // not be dropped: it gets a second line with its amount, and quality -1 stands for no known
    // quality.
    ASSERT_EQ(rows[1].resources.size(), 2u) << "an unknown material still gets its line";
    EXPECT_EQ(rows[1].resources[1].amount, "+2");
    EXPECT_EQ(rows[1].resources[1].quality, -1);
    EXPECT_EQ(rows[2].type, Row::Footer);
    // A report with one line is 120 high and each further line adds 45: two lines make 165, and
    // four make 120 + 3 * 45 = 255. The footer has a fixed 80.
    EXPECT_EQ(Row::getItemHeight(rows[0]), 120);
    EXPECT_EQ(Row::getItemHeight(rows[1]), 165);
    EXPECT_EQ(Row::getItemHeight(rows[2]), 80);

    // Built by hand, since only the number of lines matters for the height and the layout.
    Row::Item four;
    four.resources.resize(4);
    EXPECT_EQ(Row::getItemHeight(four), 255);
    Row* row = Row::create();
    scene->addChild(row);
    row->updateItem(four);
    std::vector<float> ys;
    for (engine::Widget* line : row->getLines()) ys.push_back(line->getPosition().y);
    // Lines run from the top down, 45 apart, the same step by which the row's height grows.
    EXPECT_EQ(ys, (std::vector<float>{152, 107, 62, 17}));
    Row::Item footer;
    footer.type = Row::Footer;
    // The same row object is switched to the footer and back, as happens when a row is reused for
    // another item. Each update has to remove what the previous kind left behind.
    row->updateItem(footer);
    EXPECT_NE(row->getCommandWidget(), nullptr) << "a reused row turns into the footer";
    EXPECT_TRUE(row->getLines().empty());
    row->updateItem(four);
    EXPECT_EQ(row->getCommandWidget(), nullptr) << "and back, keeping nothing of the footer";
    // The height must follow the item as well, back from the footer's 80 to 255.
    EXPECT_EQ(row->getContentSize().height, 255);
}

// The sample account's report, with the shipped tables: its row names the
// gathered tile and the page as drawn has no empty label.
TEST_F(MailReportResourceGatherLayerTest, TheSampleReportShowsItsTileWithTheShippedTables) {
    receiveSampleMail();
    MailReportResourceGatherLayer* screen = open();
    ASSERT_TRUE(until([&] { return screen->getInfoLayer() != nullptr; }));
    // Guards the index below: without a row, reading the first one would crash instead of failing.
    ASSERT_FALSE(screen->getInfoLayer()->getRows().empty());
    EXPECT_EQ(screen->getInfoLayer()->getRows()[0].title.tileName, "tile_name_1");
    frames();
    // The description is empty when the check finds nothing beyond the sample allowances;
    // otherwise the failure prints the findings.
    EXPECT_EQ(screen_check::describe(screen_check::check(screen, {{}, screen_check::sampleAllowances()})), "");
}

TEST_F(MailReportResourceGatherLayerTest, EveryWaitForTheFirstPageEnds) {
    // Each case supplies the event that ends the wait and says whether the empty text must follow.
    // All the other expectations are shared, so every ending has to clean up the spinner and the
    // overlay alike.
    struct Case {
        std::string name;
        std::function<void()> answer;
        bool empty;
    };
    const Case cases[] = {
        {"answered", [] { receive("eglbnt", pageOf({gatherMail(5, R"({"res_type":4,"res_value":10})")})); }, false},
        {"empty", [] { receive("eglbnt", pageOf({})); }, true},
        {"refused",
         [] {
             // The refusal names the answer it stands for, the same "eglbnt" that would have
             // carried the page.
             engine::ValueMap error{{error_answer::kAnswerCodeKey, "eglbnt"}};
             engine::NotificationCenter::getInstance().postNotification("logic_error_message", &error);
             frames(1);
         },
         true},
        {"unanswered",
         [] {
             // Moves the engine's clock forward by the full time-out, so the test doesn't really
             // wait; the frames after it let the screen notice.
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames(2);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answered case leaves a report held. Without the reset the next pass would show it at
        // once and never ask, so the waiting state would not come.
        MailDataManager::getInstance()->resetAllData();
        MailReportResourceGatherLayer* screen = open();
        ASSERT_TRUE(until([&] { return screen->isWaiting(); }));
        // A last mail id of 0 asks from the start of the list. Reading the messages also takes
        // them out, which is why the later check can expect none.
        EXPECT_EQ(sentOf("glbnt"), std::vector<std::string>{"glbnt {last_mail_id:0,type:7}"});
        EXPECT_NE(screen->getSpinner(), nullptr);
        EXPECT_TRUE(screen->getOverlay()->isVisible());
        // Reports the loading as finished a second time while the request is still open; that must
        // not send another one.
        screen->loadingResourceFinished(nullptr);
        EXPECT_TRUE(sentOf("glbnt").empty()) << "one request per wait";
        c.answer();
        frames();
        EXPECT_FALSE(screen->isWaiting());
        EXPECT_EQ(screen->getSpinner(), nullptr);
        EXPECT_FALSE(screen->getOverlay()->isVisible());
        EXPECT_EQ(screen->getEmptyWidget()->isVisible(), c.empty);
        // The list and the empty text exclude each other: each case ends with exactly one of them.
        EXPECT_EQ(screen->getInfoLayer() != nullptr, !c.empty);
        if (c.empty) {
            EXPECT_EQ(text(screen->getEmptyWidget(), "Label_up"), LanguageConfig::getInstance()->getString("130102"));
        }
        // Closed so that the next pass opens the page anew and starts its own wait.
        scene->closeMailReportResourceGatherLayer();
        frames();
    }
}

TEST_F(MailReportResourceGatherLayerTest, AListUpdateWhileNotWaitingChangesNothing) {
    store(kMailTypeGatherReport, {gatherMail(2, R"({"res_type":4,"res_value":1})")});
    MailReportResourceGatherLayer* screen = open();
    ASSERT_TRUE(until([&] { return screen->getInfoLayer() != nullptr; }));
    // The update notice can arrive when this page has asked for nothing. It must not start a wait,
    // nor add rows to the one report and its footer.
    engine::NotificationCenter::getInstance().postNotification("ui_mail_list_updated");
    frames();
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getInfoLayer()->getRows().size(), 2u);
}

}  // namespace
