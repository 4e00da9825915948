// The embassy's building screen opened through the main scene's opener: the
// stationed troops by type with the capacity, the empty notice, the
// send-home confirmation and request, and the end of every wait on the
// answer, its error or the time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "EmbassyTables.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "View/Building/Embassy/NewBuildingEmbassyLayer.h"
#include "ui/Button.h"

namespace {


// Builds a successful answer, used for both the troop query and the send-home request. The
// soldiers map goes from arm type, as a string, to count. The reinforcement total is passed
// separately and need not equal the sum of the counts.
engine::ValueMap record(int reinforcement, int max, const engine::ValueMap& soldiers) {
    return {{"response_status", 200},
            {"reinforcement", reinforcement},
            {"reinforcement_max", max},
            {"soldiers", engine::Value(soldiers)}};
}

// Opening the screen sends "oe" and starts a wait; the tests end it with an "eoe" answer, an error
// or the clock, then read the layer's state. Sending home works the same way with "rtbe" and
// "ertbe". One request at a time is the rule checked throughout, through isRequesting(), the
// spinner and the number of messages sent.
class EmbassyScreenTest : public building_test::Stage {
protected:
    const char* database() const override { return embassy_test::kDatabase; }
    void SetUp() override {
        building_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        GameUser::getInstance()->resetAllData();
        store()->addBuildings(listOf({building(1, 100000, 1, 0, 1), building(7, 101100, 1, 0, 7)}));
        // Drops whatever was sent during set-up, so the message counts in the tests start from
        // zero.
        transport.clear();
    }
    // The embassy is a child layer of the general building screen. The cast gives null when the
    // child is of another class, so the tests assert the result before using it.
    NewBuildingEmbassyLayer* openEmbassy() {
        NewBuildingLayer* screen = open(7);
        return screen != nullptr ? dynamic_cast<NewBuildingEmbassyLayer*>(screen->getChildLayer()) : nullptr;
    }
    static std::vector<int> armsOf(const NewBuildingEmbassyLayer* embassy) {
        std::vector<int> ids;
        for (const auto& troop : embassy->getTroops()) ids.push_back(troop.armId);
        return ids;
    }
    // The shown table rows below the header row: (name, count).
    static std::vector<std::string> shownRows(const NewBuildingEmbassyLayer* embassy) {
        std::vector<std::string> rows;
        const auto& cache = embassy->getRowCache();
        // Entry 0 of the cache is the header row, so the troops start at 1.
        for (std::size_t i = 1; i < cache.size(); ++i) {
            // Rows that are no longer needed stay in the cache hidden, so visibility and not the
            // cache size tells what the player sees.
            if (cache[i]->isVisible()) rows.push_back(textOf(cache[i], "Label_3") + "=" + textOf(cache[i], "Label_4"));
        }
        return rows;
    }
    // Taps through the view as a player would, then runs two frames so that a question raised by
    // the tap is up when the test looks for it.
    void tapSendHome(NewBuildingEmbassyLayer* embassy) {
        stagefixture::tapThroughView(view, building_test::kViewHeight, embassy->getSendHomeButton());
        step(2);
    }
};

TEST_F(EmbassyScreenTest, TheRecordListsTheTroopsByTypeWithCompactCounts) {
    NewBuildingEmbassyLayer* embassy = openEmbassy();
    ASSERT_NE(embassy, nullptr);
    // Opening alone sends the first request; no explicit refresh is needed.
    EXPECT_EQ(sentOf("oe").size(), 1u);
    EXPECT_TRUE(embassy->isRequesting());
    EXPECT_NE(embassy->getSpinner(), nullptr);
    // A second refresh while waiting sends nothing more.
    embassy->updateBuilding(store()->getBuilding(7));
    EXPECT_EQ(sentOf("oe").size(), 1u);

    answer("eoe", record(1250, 5000, {{"3", 12}, {"1", 1250}, {"2", 999}, {"5", 40}}));
    EXPECT_FALSE(embassy->isRequesting());
    // The wait ends with the answer itself, while the spinner is looked for only after the next
    // frames have run.
    step(2);
    EXPECT_EQ(embassy->getSpinner(), nullptr);
    // Sorted by type; the type without a description is left out.
    EXPECT_EQ(armsOf(embassy), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shownRows(embassy), (std::vector<std::string>{game::ui::getText("ARM_1") + "=" + num_to_text(1250), game::ui::getText("ARM_2") + "=999", game::ui::getText("ARM_3") + "=12"}));
    engine::Widget* headRow = embassy->getRowCache().at(0);
    EXPECT_EQ(textOf(headRow, "Label_3"), game::ui::getText("141103"));
    EXPECT_EQ(textOf(headRow, "Label_4"), game::ui::getText("141104"));
    EXPECT_TRUE(shown(headRow, "Image_9"));
    engine::Widget* count = ui_get_child_widget(embassy->getCountBar(), "Panel_3");
    EXPECT_EQ(textOf(count, "Label_3"), game::ui::getText("110132"));
    // The bar shows the record's own total of 1250, not the sum of the soldiers, which would be 12
    // + 1250 + 999 + 40 = 2301.
    EXPECT_EQ(textOf(count, "Label_4"), game::ui::getText("900300", std::vector<std::string>{num_to_text(1250), num_to_text(5000)}));
    EXPECT_FALSE(embassy->getEmptyNotice()->isVisible());
    EXPECT_TRUE(embassy->getSendHomeButton()->isBright());
    EXPECT_EQ(textOf(embassy->getHeader(), "Label_3"), game::ui::getText("F_EMBASSY"));
    EXPECT_NE(scene->dump().find("NewBuildingEmbassyLayer"), std::string::npos);

    // A shorter record hides the rows it no longer needs.
    embassy->updateBuilding(store()->getBuilding(7));
    answer("eoe", record(10, 5000, {{"4", 10}}));
    EXPECT_EQ(shownRows(embassy), (std::vector<std::string>{game::ui::getText("ARM_4") + "=10"}));
    // The cache keeps the header and the three rows of the longer record; two of those rows are
    // now only hidden.
    EXPECT_EQ(embassy->getRowCache().size(), 4u);
}

TEST_F(EmbassyScreenTest, AnEmptyEmbassyShowsItsNoticeAndDimsTheSendHomeButton) {
    NewBuildingEmbassyLayer* embassy = openEmbassy();
    ASSERT_NE(embassy, nullptr);
    answer("eoe", record(0, 5000, {}));
    EXPECT_TRUE(embassy->getEmptyNotice()->isVisible());
    EXPECT_EQ(textOf(embassy->getEmptyNotice(), "Label_1"), game::ui::getText("141100"));
    EXPECT_EQ(textOf(embassy->getEmptyNotice(), "Label_2"), game::ui::getText("141101"));
    EXPECT_FALSE(embassy->getCountBar()->isVisible());
    EXPECT_FALSE(embassy->getSendHomeButton()->isBright());
    EXPECT_EQ(titleOf(embassy->getButtonBar(), "Button_2"), game::ui::getText("B100127"));
    EXPECT_FALSE(shown(embassy->getButtonBar(), "Button_1"));
    // A short screen does not scroll.
    EXPECT_FLOAT_EQ(embassy->getActualHeight(), building_test::kViewHeight);
    // The dimmed button still receives the tap here, and it must not raise the question when there
    // is nobody to send home.
    tapSendHome(embassy);
    EXPECT_EQ(confirmWindow(), nullptr);
}

TEST_F(EmbassyScreenTest, SendingHomeAsksFirstAndShowsTheEmptiedRecord) {
    NewBuildingEmbassyLayer* embassy = openEmbassy();
    ASSERT_NE(embassy, nullptr);
    answer("eoe", record(300, 5000, {{"1", 300}}));

    // Cancelled: nothing goes out.
    tapSendHome(embassy);
    ASSERT_NE(confirmWindow(), nullptr);
    confirmNo();
    // Declining must also leave the layer free of any wait, or the second attempt below would be
    // ignored.
    EXPECT_TRUE(sentOf("rtbe").empty());
    EXPECT_FALSE(embassy->isRequesting());

    tapSendHome(embassy);
    confirmYes();
    EXPECT_EQ(sentOf("rtbe").size(), 1u);
    EXPECT_TRUE(embassy->isRequesting());
    // Asserted because the next line reads the spinner's parent. For this request the spinner sits
    // on the button that started it.
    ASSERT_NE(embassy->getSpinner(), nullptr);
    EXPECT_EQ(embassy->getSpinner()->getParent(), embassy->getSendHomeButton());
    // While it waits a tap is taken but asks nothing.
    tapSendHome(embassy);
    EXPECT_EQ(confirmWindow(), nullptr);

    // The answer to the send-home request carries a full record, and the screen is redrawn from it
    // without a new query.
    answer("ertbe", record(0, 5000, {}));
    EXPECT_FALSE(embassy->isRequesting());
    EXPECT_TRUE(embassy->getEmptyNotice()->isVisible());
    EXPECT_TRUE(shownRows(embassy).empty());
    step(2);
    EXPECT_EQ(embassy->getSpinner(), nullptr);
}

TEST_F(EmbassyScreenTest, ARefusalOrTheTimeOutEndsTheWait) {
    NewBuildingEmbassyLayer* embassy = openEmbassy();
    ASSERT_NE(embassy, nullptr);
    // An error answer has no troop data; it must end the wait all the same and leave the troop
    // list empty.
    answer("eoe", {{"response_status", 500}, {"error_code", 3}});
    EXPECT_FALSE(embassy->isRequesting());
    step(2);
    EXPECT_EQ(embassy->getSpinner(), nullptr);
    EXPECT_TRUE(embassy->getTroops().empty());

    // Unanswered: the wait ends after 30 s of the clock, and a refresh asks again.
    embassy->updateBuilding(store()->getBuilding(7));
    // The count of two, one from opening and one from this refresh, proves that the refusal
    // released the wait.
    EXPECT_EQ(sentOf("oe").size(), 2u);
    // 29 s and then 1 s more test both sides of the limit: still waiting at 29, ended at 30.
    advance(29);
    EXPECT_TRUE(embassy->isRequesting());
    advance(1);
    EXPECT_FALSE(embassy->isRequesting());
    step();
    EXPECT_EQ(embassy->getSpinner(), nullptr);
    embassy->updateBuilding(store()->getBuilding(7));
    EXPECT_EQ(sentOf("oe").size(), 3u);
}

// The wait stands only for a request that went out, and only 30 s of the
// client's clock end it: a jump of the server's clock does not.
TEST_F(EmbassyScreenTest, TheWaitStandsOnlyForARequestThatWentAndTimesOutOnTheClientClock) {
    // With no connection the request does not go out, so no wait may start; otherwise the spinner
    // would turn for an answer that cannot come.
    transport.connected = false;
    NewBuildingEmbassyLayer* embassy = openEmbassy();
    ASSERT_NE(embassy, nullptr);
    EXPECT_TRUE(sentOf("oe").empty());
    EXPECT_FALSE(embassy->isRequesting());
    EXPECT_EQ(embassy->getSpinner(), nullptr);

    transport.connected = true;
    embassy->updateBuilding(store()->getBuilding(7));
    ASSERT_EQ(sentOf("oe").size(), 1u);
    // The jump is larger than the 30 s limit, so a wait measured on the server's clock would end
    // within the next two steps.
    GameUser::getInstance()->setTimeDiff(40 * 1000);
    step(2);
    EXPECT_TRUE(embassy->isRequesting());
    EXPECT_NE(embassy->getSpinner(), nullptr);
    // Only now does the client's own clock pass the limit, and the same wait ends.
    advance(30);
    EXPECT_FALSE(embassy->isRequesting());
    EXPECT_EQ(embassy->getSpinner(), nullptr);
}

}  // namespace
