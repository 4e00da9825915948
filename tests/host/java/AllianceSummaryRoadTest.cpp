// The shop history and the alliance summary of a member on the whole road,
// over the scripted game server that answers, refuses or never answers each
// request: the history's two tabs chosen through the view, each asking for
// its list, and the summary drawn only after both of its answers. Every wait
// ends on its answer, the refusal or after 30 s, and the screen asks again
// afterwards. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "ScriptedGameServer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryTableViewLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryTableViewLayer.h"
#include "2d/ColorLayer.h"
#include "core/Director.h"

#include "Touches.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// Two entries, which the history test expects as two table rows. The sums differ in length, and
// one consumption is 0.
constexpr const char* kContributions = R"({"response_status": 200, "points_summary": [
 {"nickname": "Ava", "valid_add_contribution": 1234567, "valid_consume_contribution": 1000},
 {"nickname": "B100090", "valid_add_contribution": 5, "valid_consume_contribution": 0}]})";
// 90 s and a day before the server's time.
constexpr const char* kPurchases = R"({"response_status": 200, "history": [
 {"nickname": "Cy", "item_id": 7001, "item_nums": 3, "updatetime": 1699999910},
 {"nickname": "Dee", "item_id": 7002, "item_nums": 1, "updatetime": 1699913600}]})";
// The member list is empty on purpose for the summary: the names its first rows show come from the
// power list in kStatistics.
constexpr const char* kMembers =
    R"({"response_status": 200, "alliance_id": "${param.alliance_id}", "alliance_member_list": []})";
// Powers above the 32-bit range.
constexpr const char* kStatistics = R"({"response_status": 200, "alliance_id": "${param.alliance_id}",
 "statistics": {"kills": 1234567, "kills_rate": 12.5, "rank_power": 1234, "rank_kills": 0},
 "power_list": [{"id": "lord-1", "nickname": "bob", "power": 2000000000},
                {"id": "lord-7", "nickname": "Ava", "power": 3000000000},
                {"id": "lord-2", "nickname": "135400", "power": 5}]})";

// Builds the script text for one request. With "egamps" and Accepted it gives {"reply": [{"cmd":
// "egamps", "params": ...}]}, where accepted is spliced in unquoted and so must itself be a
// complete JSON object.
std::string reply(Answer answer, const char* code, const char* accepted) {
    switch (answer) {
        case Answer::Accepted:
            return std::string(R"({"reply": [{"cmd": ")") + code + R"(", "params": )" + accepted + "}]}";
        case Answer::Refused:
            return std::string(R"({"reply": [{"cmd": ")") + code +
                   R"(", "params": {"response_status": 400, "response_c": 7}}]})";
        // An object with no reply list: the request is taken but nothing comes back, so the
        // screen's wait can only run out.
        case Answer::Unanswered: return "{}";
    }
    // Every enumerator returns above; this only gives the function a value for anything else.
    return "{}";
}

class AllianceSummaryRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    // The steps are ordered: old alliance data is cleared before the login, and the clock, the
    // alliance and the layouts are in place before the main scene opens.
    void SetUp() override {
        startAccount("road-alliance-summary-1");
        openView("alliance-summary-road");
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario()));
        // The difference is taken against the client clock at this moment, so that client time
        // plus difference gives kServerNow, the moment the purchase times in kPurchases are
        // counted from.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        AllianceDataManager::getInstance()->addAlianceData({{"id", "a1"}, {"name", "Iron"}, {"leader", "lord-7"}});
        useShippedLayouts();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        engine::Director::getInstance().step(0.02f);
    }
    // This override replaces the inherited one, so RoadTest::TearDown has to be called explicitly.
    // The two data singletons outlive the test and are reset so that the alliance, the time
    // difference and the player don't reach the next one.
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // GetParam is valid only while a parameterised test runs, so this can't be called from
    // elsewhere. All four requests get the same kind of answer: in the Refused run both halves of
    // the summary are refused.
    static std::string scenario() {
        const Answer answer = GetParam();
        std::string text = road::fixture("alliance_summary/session.json");
        // The marker is matched together with its quotes, so the JSON string in the fixture is
        // replaced by an object and not by quoted text.
        text = road::replaced(text, "\"@GAMPS@\"", reply(answer, "egamps", kContributions));
        text = road::replaced(text, "\"@GASPH@\"", reply(answer, "egasph", kPurchases));
        text = road::replaced(text, "\"@GAML@\"", reply(answer, "egaml", kMembers));
        text = road::replaced(text, "\"@GAS@\"", reply(answer, "egas", kStatistics));
        return text;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void tapWidget(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        stagefixture::tapThroughView(view, kHeight, widget);
        engine::Director::getInstance().step(0.02f);
    }
};

TEST_P(AllianceSummaryRoadTest, TheHistoryListsTheContributionsThenThePurchases) {
    NewAllianceShopHistoryLayer* layer = scene->getNewAllianceShopHistoryLayer();
    ASSERT_NE(layer, nullptr);
    scene->showNewAllianceShopHistoryLayer();
    NewAllianceShopHistoryTableViewLayer* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    // Waits for the request to reach the server before ending the wait; the exact count also shows
    // that opening the layer asked only once.
    ASSERT_TRUE(pumpUntil([&] { return received("gamps").size() == 1u; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !table->isRequestingList(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(table->getSpinner(), nullptr);
    EXPECT_FALSE(layer->isSelfRequesting());
    // Refused and unanswered look the same here: no rows, and the empty tip in their place.
    EXPECT_EQ(table->getRowCount(), GetParam() == Answer::Accepted ? 2 : 0);
    EXPECT_EQ(table->getEmptyTipWidget()->isVisible(), GetParam() != Answer::Accepted);

    // The purchases tab, tapped through the view.
    ASSERT_NO_FATAL_FAILURE(tapWidget(layer->getTabsWidget(), "Panel_5"));
    EXPECT_TRUE(layer->showsPurchaseList());
    ASSERT_TRUE(pumpUntil([&] { return received("gasph").size() == 1u; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !table->isRequestingList(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(table->getSpinner(), nullptr);
    if (GetParam() == Answer::Accepted) {
        EXPECT_EQ(table->getRowCount(), 2);
        EXPECT_FALSE(table->getEmptyTipWidget()->isVisible());
        // The tab shown asks nothing more once it is filled.
        ASSERT_NO_FATAL_FAILURE(tapWidget(layer->getTabsWidget(), "Panel_5"));
        // received keeps every request of the session, so a repeated question would make this 2.
        EXPECT_EQ(received("gasph").size(), 1u);
        return;
    }
    EXPECT_EQ(table->getRowCount(), 0);
    // After a failure the tab works again.
    ASSERT_NO_FATAL_FAILURE(tapWidget(layer->getTabsWidget(), "Panel_5"));
    // The failed request is still counted, so 2 means one new request after the tap.
    ASSERT_TRUE(pumpUntil([&] { return received("gasph").size() == 2u; })) << HostControl::posted();
}

TEST_P(AllianceSummaryRoadTest, TheSummaryIsDrawnAfterBothAnswers) {
    scene->showNewAllianceSummaryLayer("a1");
    auto* layer = dynamic_cast<NewAllianceSummaryLayer*>(scene->getChildByTag(screen_tag::kNewAllianceSummaryLayer));
    ASSERT_NE(layer, nullptr);
    // Both requests must have gone out, in whichever order; the summary needs the members and the
    // statistics.
    ASSERT_TRUE(pumpUntil([&] { return received("gaml").size() == 1u && received("gas").size() == 1u; }))
        << HostControl::posted();
    EXPECT_EQ(received("gaml")[0].at("alliance_id").asString(), "a1");
    EXPECT_EQ(received("gas")[0].at("alliance_id").asString(), "a1");
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !layer->isSelfRequesting(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(layer->getSpinner(), nullptr);
    EXPECT_FALSE(layer->getDimmer()->isVisible());
    // Without both answers no table is created at all, rather than an empty one.
    if (GetParam() != Answer::Accepted) {
        EXPECT_EQ(layer->getTable(), nullptr);
        // The page works again: the next opening asks for both once more.
        scene->showNewAllianceSummaryLayer("a1");
        ASSERT_TRUE(pumpUntil([&] { return received("gaml").size() == 2u && received("gas").size() == 2u; }))
            << HostControl::posted();
        return;
    }
    ASSERT_NE(layer->getTable(), nullptr);
    const std::vector<AllianceSummaryTableInfo>& rows = layer->getTable()->getRows();
    // 43 rows. The indexes below fit groups of 3, 21 and 16 rows, each preceded by one more row: 1
    // to 3, 5 to 25 and 27 to 42. The ASSERT also keeps those indexes within the vector, so a
    // changed layout stops the test here.
    ASSERT_EQ(rows.size(), 3u + 3u + 21u + 16u);
    std::vector<std::string> members;
    for (std::size_t i = 1; i <= 3; ++i) members.push_back(rows[i].label + " " + rows[i].value);
    // The reply lists bob first, yet Ava's greater power puts her on top. Her 3,000,000,000 would
    // not survive a signed 32-bit integer.
    EXPECT_EQ(members, (std::vector<std::string>{"Ava 3,000,000,000", "bob 2,000,000,000", "135400 5"}));
    EXPECT_EQ(rows[5].value, "1,234,567");
    EXPECT_EQ(rows[8].value, "12.5");
    EXPECT_EQ(rows[27].value, "1,234");
    // A rank of 0 is shown as a text, not as the number; rank_kills is 0 in kStatistics, while
    // rank_power 1234 is printed in the row before.
    EXPECT_EQ(rows[28].value, game::ui::getText("135073"));
}

// Runs both tests once for each answer, six runs in all. The name generator must give a distinct
// name for each value, as googletest requires unique test names.
INSTANTIATE_TEST_SUITE_P(Answers, AllianceSummaryRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
