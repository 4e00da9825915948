// The leaderboards: the categories of each tab with their first places, one
// ranking in rank order with the medals and the own place, every end of
// their waits, and the names shown as written.

#include <cmath>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "PictureFile.h"
#include "RankStage.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Rank/RankCategoryTableViewLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankTableViewLayer.h"
#include "View/Rank/RankText.h"
#include "ui/ImageView.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace rank_test {
namespace {

class RankScreensTest : public RankStage {
protected:
    // Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
    // A failed create therefore comes back as null, after the failure is recorded.
    template <typename T>
    T* open() {
        T* screen = T::create();
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr) scene_->addChild(screen);
        return screen;
    }
    // Gives null when the table has no cell for the index or when the child tagged 100 is not a
    // Row, so callers check the result before using it.
    template <typename Row, typename Table>
    static Row* rowAt(Table* table, ssize_t index) {
        engine::TableCell* cell = table->getTableView()->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<Row*>(cell->getChildByTag(100)) : nullptr;
    }
};

TEST_F(RankScreensTest, CategoriesShowTheirFirstPlacesPerTab) {
    auto* screen = open<RankCategoryLayer>();
    screen->updateCategory(0);
    EXPECT_EQ(sentCount("gfrl"), 1u);
    EXPECT_TRUE(screen->isWaiting());
    // Until the answer comes the table is hidden and the mask covers its place; both flip once the
    // wait ends.
    EXPECT_FALSE(screen->getTableView()->isVisible());
    EXPECT_TRUE(screen->getMaskLayer()->isVisible());
    // While waiting another tab sends nothing.
    screen->updateCategory(1);
    EXPECT_EQ(sentCount("gfrl"), 1u);
    // The whole number and the time go out as int_value and the decimal as float_value, chosen in
    // record by the type of the Value. The time lies before kNow, and its row reads 00:00:00
    // instead of a negative span.
    firstPlaces({{1, {"u1", 1, engine::Value(1234567LL), "B100019", "WLF"}},
                 {2, {"u2", 1, engine::Value(12.345), "Ann"}},
                 {3, {"u3", 1, engine::Value(static_cast<long long>(kNow - 5000)), "Bo"}}});
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_TRUE(screen->getTableView()->isVisible());
    const auto& rows = screen->getTableView()->getRows();
    ASSERT_EQ(rows.size(), 3u);
    // By order: type 2, 1, 3.
    EXPECT_EQ(rows[0].type, 2);
    // Value type 1 shows two decimals, so 12.345 becomes 12.35.
    EXPECT_EQ(rows[0].value, "12.35");
    EXPECT_EQ(rows[0].firstName, "Ann");
    EXPECT_EQ(rows[1].value, "1,234,567");
    // A name is shown as written, even one that reads like a text key.
    EXPECT_EQ(rows[1].firstName, "(WLF)B100019");
    EXPECT_EQ(rows[2].value, "00:00:00");
    // Row 1 is type 1, whose order in the table is 2, so its caption is the text of key 770001.
    auto* row = rowAt<RankCategoryWidget>(screen->getTableView(), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getLayoutWidget(), "Label_name"), "(WLF)B100019");
    EXPECT_EQ(textOf(row->getLayoutWidget(), "Label_table"), text("770001"));
    // The selected tab again: handled, nothing sent.
    EXPECT_TRUE(screen->onClick(tapOn(screen->getHeaderWidget(), "Panel_20")));
    EXPECT_EQ(sentCount("gfrl"), 1u);
    EXPECT_TRUE(shown(screen->getPlayerTab(), "Image_a1"));
    EXPECT_FALSE(shown(screen->getAllianceTab(), "Image_a1"));
    // The other tab, tapped while nothing is pending, sends the second request; the same tap
    // during a wait would have sent none.
    EXPECT_TRUE(screen->onClick(tapOn(screen->getHeaderWidget(), "Panel_21")));
    EXPECT_EQ(sentCount("gfrl"), 2u);
    EXPECT_TRUE(shown(screen->getAllianceTab(), "Image_a1"));
    firstPlaces({{11, {"u4", 1, engine::Value(77LL), "Cy", "", "Iron Pact"}}});
    // Tab 1 has two categories but only type 11 was answered. Type 12 still gets its row, with an
    // empty first name.
    ASSERT_EQ(screen->getTableView()->getRows().size(), 2u);
    EXPECT_EQ(screen->getTableView()->getRows()[0].firstName, "Iron Pact");
    EXPECT_TRUE(screen->getTableView()->getRows()[1].firstName.empty());
    // A second answer while idle changes nothing.
    firstPlaces({{11, {"u5", 1, engine::Value(1LL), "Dee", "", "Other"}}});
    EXPECT_EQ(screen->getTableView()->getRows()[0].firstName, "Iron Pact");
    // A tap that hits nothing is reported as not handled.
    EXPECT_FALSE(screen->onClick(tapNowhere()));
}

TEST_F(RankScreensTest, CategoriesStopWaitingOnARefusalOrTimeOut) {
    auto* screen = open<RankCategoryLayer>();
    screen->updateCategory(0);
    GetFirstRankingListHandler::getInstance()->handle({{"response_status", 400}});
    frames(1);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_TRUE(screen->getTableView()->isVisible());
    // The rows come from the category table and not from the answer, so a refusal still leaves all
    // three of tab 0.
    EXPECT_EQ(screen->getTableView()->getRows().size(), 3u);
    screen->updateCategory(1);
    // The clock alone ends nothing; the frame after it notices that the 30 s are over.
    engine::Clock::advance(30000);
    frames(1);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
}

TEST_F(RankScreensTest, RankingShowsMedalsRanksAndTheOwnPlace) {
    frame("rank1_icon.png");
    auto* screen = open<RankLayer>();
    screen->updateRank(0, 1, "770001");
    EXPECT_EQ(sentCount("grl"), 1u);
    // Dropped because type 1 is still awaited, so the answer for type 1 below is the one that
    // fills the table.
    screen->updateRank(0, 2, "770002");
    EXPECT_EQ(sentCount("grl"), 1u);
    // Sent in the order 4, 1, 3, 2 so that the loop below proves the rows are sorted by rank: row
    // 0 holds rank 1 and row 3 holds rank 4.
    ranking(1, {{"u4", 4, engine::Value(10LL), "Dee"}, {"u1", 1, engine::Value(400LL), "Ann", "WLF"},
                {"u3", 3, engine::Value(20LL), "Cy"}, {"u2", 2, engine::Value(30LL), "Bo"}}, 2000);
    const auto& rows = screen->getTableView()->getRows();
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].rank, i + 1);
    EXPECT_EQ(rows[0].name, "(WLF)Ann");
    auto* first = rowAt<RankWidget>(screen->getTableView(), 0);
    auto* fourth = rowAt<RankWidget>(screen->getTableView(), 3);
    ASSERT_TRUE(first != nullptr && fourth != nullptr);
    // Medal and number exclude each other: rank 1 shows the image and hides Label_0, while rank 4
    // does the reverse.
    EXPECT_TRUE(shown(first->getLayoutWidget(), "Image_rank"));
    EXPECT_FALSE(shown(first->getLayoutWidget(), "Label_0"));
    auto* medal = dynamic_cast<engine::ImageView*>(ui_get_child_widget(first->getLayoutWidget(), "Image_rank"));
    EXPECT_EQ(medal->getImage().describe(), "frame:rank1_icon.png");
    EXPECT_FALSE(shown(fourth->getLayoutWidget(), "Image_rank"));
    EXPECT_EQ(textOf(fourth->getLayoutWidget(), "Label_0"), "4");
    EXPECT_EQ(textOf(fourth->getLayoutWidget(), "Label_2"), "10");
    EXPECT_EQ(textOf(screen->getHeaderWidget(), "Label_3"), "Your place: 2,000");
    frames(1);
    picture_file::write(scene_, "KC_RANKING_PICTURE", "ranking");
}

TEST_F(RankScreensTest, OwnPlaceLines) {
    struct Case {
        int tab;
        int place;
        const char* line;
    };
    // 2,000 is the last place shown as a number, and 2001 already reads as beyond it. Place 0
    // means not ranked, tab 1 speaks of the alliance, and a tab that is neither 0 nor 1 gives an
    // empty line.
    const Case cases[] = {{0, 2000, "Your place: 2,000"}, {0, 2001, "Your place: Beyond 2,000"},
                          {0, 0, "Your place: Not ranked"}, {1, 7, "Your alliance's place: 7"}, {2, 7, ""}};
    for (const Case& c : cases) EXPECT_EQ(rank_my_place_text(c.tab, c.place), c.line) << c.tab << " " << c.place;
}

TEST_F(RankScreensTest, RankingWaitEndsOnRefusalOrTimeOutAndUnknownTypesKeepTheRows) {
    auto* screen = open<RankLayer>();
    screen->updateRank(1, 11, "770011");
    ranking(11, {{"u1", 1, engine::Value(5LL), "Ann", "", "Iron Pact"}}, 1);
    ASSERT_EQ(screen->getTableView()->getRows().size(), 1u);
    EXPECT_EQ(screen->getTableView()->getRows()[0].name, "Iron Pact");
    // No category has type 99, so the one row of type 11 has to survive both this call and the
    // refusal that follows.
    screen->updateRank(1, 99, "770011");
    GetRankingListHandler::getInstance()->handle({{"response_status", 500}});
    frames(1);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getTableView()->getRows().size(), 1u);
    // Type 12 is a known category with nothing held for it. When its wait runs out the table is
    // empty, and the row of type 11 is not left standing under the wrong ranking.
    screen->updateRank(1, 12, "770012");
    // Checks both sides of the limit: still waiting at 29 s, ended at 30 s.
    engine::Clock::advance(29000);
    frames(1);
    EXPECT_TRUE(screen->isWaiting());
    engine::Clock::advance(1000);
    frames(1);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    EXPECT_TRUE(screen->getTableView()->getRows().empty());
}

// A request that could not go (no connection) ends the wait at once: the
// rows held show and the screen asks again at the next tap.
TEST_F(RankScreensTest, ARequestThatCouldNotGoEndsTheWaitAtOnce) {
    auto* ranking = open<RankLayer>();
    auto* categories = open<RankCategoryLayer>();
    // Cut only after both screens are open, so the requests of the two updates below are the ones
    // that fail.
    transport_.connected = false;
    ranking->updateRank(1, 12, "770012");
    categories->updateCategory(1);
    // The states are read when this list is built, after both updates and with no frame stepped in
    // between, which shows that the wait ended inside the calls themselves.
    for (auto [waiting, mask] : {std::pair{ranking->isWaiting(), ranking->getMaskLayer()},
                                 std::pair{categories->isWaiting(), categories->getMaskLayer()}}) {
        EXPECT_FALSE(waiting);
        EXPECT_FALSE(mask->isVisible());
    }
    EXPECT_EQ(ranking->getSpinner(), nullptr);
    EXPECT_TRUE(categories->getTableView()->isVisible());
    transport_.connected = true;
    // The same tab and type as before: a failed send must not count as loaded or pending, or this
    // call would start no wait.
    ranking->updateRank(1, 12, "770012");
    EXPECT_TRUE(ranking->isWaiting());
}

// Values the server sends out of range or of a kind no category knows.
TEST(RankTextTest, ValuesOutOfRangeOrOfAnUnknownKindShowSafely) {
    // With value type 0 a decimal is cut, not rounded, so 1234567.9 gives 1,234,567. 1e300 and NaN
    // fit no whole number and show as 0. The value types 7 and -1 belong to no known format and
    // give an empty text.
    const struct {
        engine::Value point;
        int valueType;
        const char* text;
    } cases[] = {
        {engine::Value(1234567LL), 0, "1,234,567"}, {engine::Value(1234567.9), 0, "1,234,567"},
        {engine::Value(1e300), 0, "0"},             {engine::Value(std::nan("")), 0, "0"},
        {engine::Value(2.5), 1, "2.50"},            {engine::Value(5LL), 7, ""},
        {engine::Value(5LL), -1, ""},
    };
    for (const auto& c : cases) {
        // The message names the value type and the number, since several cases share the same
        // expected text.
        EXPECT_EQ(rank_text::valueText(c.point, c.valueType), c.text) << c.valueType << " " << c.point.asDouble();
    }
}

}  // namespace
}  // namespace rank_test
