// The paged details of a battle report: a participant's troops split from
// its traps by the troop table, and the pages kept around the current one.

#include "Data/Mail/BattleReportDetail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The unit table behind the split: 1001 and 3001, of types 1 and 3, count as troops, and 5001, of
// type 5, as a trap. Unit 9999 is left out on purpose, so that one test can use an unknown unit.
const char* const kArms = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="arms">
    <row id="1001" type="1" level="1"/>
    <row id="3001" type="3" level="1"/>
    <row id="5001" type="5" level="1"/>
  </table>
</database>
)";

class BattleReportDetailTest : public ::testing::Test {
protected:
    // The table has to be written before loadConfig, which is what makes its rows available to the
    // tests. If the write fails, the fatal assertion ends SetUp and the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(tables_.write(kArms));
        ConfigManager::getInstance()->loadConfig();
    }
    TableDatabaseFile tables_;
};

// Builds one troop entry with the unit first; the third number is half the count, rounded down, so
// entry(1001, 10) is {1001, 10, 5}.
ValueVector entry(int unit, int count) { return ValueVector{Value(unit), Value(count), Value(count / 2)}; }

// Reduces entries to their unit ids, so that one comparison covers both membership and order.
// Every entry passed in must be a non-empty list, as front() is read without a check.
std::vector<int> firstUnits(const ValueVector& entries) {
    std::vector<int> units;
    for (const Value& e : entries) units.push_back(e.asValueVector().front().asInt());
    return units;
}

TEST_F(BattleReportDetailTest, EntriesGoToTroopsOrTrapsByTheirUnitAndUnknownOnesAreDropped) {
    BattleReportDetail detail;
    // Of the six elements, 1001 and 3001 become troops in the order they came and 5001 becomes a
    // trap. Unit 9999 has no table row, and the empty list and the text hold no unit, so those
    // three end up in neither list.
    detail.fromValueMap({{"r", 1},
                         {"uid", "lord-3"},
                         {"n", "Kim"},
                         {"asn", "WLF"},
                         {"t", ValueVector{Value(entry(1001, 10)), Value(entry(5001, 4)), Value(entry(9999, 1)),
                                           Value(ValueVector{}), Value("not an entry"), Value(entry(3001, 6))}},
                         {"kill_soldier", 12},
                         {"kill_trap", 3}});
    EXPECT_EQ(detail.getType(), 1);
    EXPECT_EQ(detail.getUserId(), "lord-3");
    EXPECT_EQ(detail.getNickname(), "Kim");
    EXPECT_EQ(detail.getAllianceShortName(), "WLF");
    EXPECT_EQ(firstUnits(detail.getTroops()), (std::vector<int>{1001, 3001}));
    EXPECT_EQ(firstUnits(detail.getTraps()), (std::vector<int>{5001}));
    EXPECT_EQ(detail.getTroops()[0].asValueVector().size(), 3u) << "the entry is kept whole";
    EXPECT_EQ(detail.getKillSoldier(), 12);
    EXPECT_EQ(detail.getKillTrap(), 3);

    // A "t" that is not a list is treated like a missing one: both lists stay empty, and the
    // absent type reads 0.
    BattleReportDetail bare;
    bare.fromValueMap({{"t", "not a list"}});
    EXPECT_EQ(bare.getType(), 0);
    EXPECT_TRUE(bare.getTroops().empty());
    EXPECT_TRUE(bare.getTraps().empty());
}

// Turns user ids into a detail_list and adds it to the given keys. The map is taken by value, so
// the caller's copy is untouched, and a detail_list already in it is overwritten.
ValueMap answer(ValueMap counts, std::vector<std::string> users) {
    ValueVector list;
    for (const std::string& user : users) list.push_back(Value(ValueMap{{"uid", user}}));
    counts["detail_list"] = list;
    return counts;
}

// Lists the cached page numbers in the container's own order, which the cases expect to be
// ascending whatever order the pages arrived in.
std::vector<int> held(const BattleReportDetailPageData& pages) {
    std::vector<int> out;
    for (const auto& entry : pages.getPages()) out.push_back(entry.first);
    return out;
}

TEST_F(BattleReportDetailTest, PagesAroundTheCurrentOneStayAndTheCurrentOneIsReplaced) {
    struct Case {
        const char* what;
        std::vector<int> before;
        ValueMap answer;
        std::vector<int> kept;
        std::vector<std::string> onPage;
    };
    // A page survives when it is at most five away from the one just received. With 8, 5, 1 and
    // then 4, page 8 goes when 1 arrives, seven away, and 1 and 5 stay beside 4. An answer without
    // a page number counts as page 0, so 6 is dropped and 0 to 5 remain. An answer without a
    // usable list removes its own page: 2 and 3 followed by a bare 3 leaves only 2.
    const Case cases[] = {
        {"page 7 after 0, 1, 2, 12", {0, 1, 2, 12}, answer({{"page", 7}}, {"a", "b"}), {7, 12}, {"a", "b"}},
        {"page 7 after 2, 3, 6, 9, 12", {2, 3, 6, 9, 12}, answer({{"page", 7}}, {"a"}), {7, 9, 12}, {"a"}},
        {"page 4 after 8, 5, 1", {8, 5, 1}, answer({{"page", 4}}, {"a"}), {1, 4, 5}, {"a"}},
        {"no page", {0, 1, 2, 3, 4, 5, 6}, answer({}, {"c"}), {0, 1, 2, 3, 4, 5}, {"c"}},
        {"the same page again", {3}, answer({{"page", 3}}, {"d"}), {3}, {"d"}},
        {"no list", {2, 3}, {{"page", 3}}, {2}, {}},
        {"list not a list", {2, 3}, {{"page", 3}, {"detail_list", 4}}, {2}, {}},
        {"other elements skipped",
         {},
         {{"page", 1}, {"detail_list", ValueVector{Value(ValueMap{{"uid", "e"}}), Value(5), Value(ValueMap{{"uid", "f"}})}}},
         {1},
         {"e", "f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleReportDetailPageData pages;
        // The earlier pages go through the same call and so already evict each other on the way.
        // Their user "old" would show up if the current page were added to instead of replaced.
        for (int p : c.before) pages.fromValueMap(answer({{"page", p}}, {"old"}));
        pages.fromValueMap(c.answer);
        EXPECT_EQ(held(pages), c.kept);
        std::vector<std::string> users;
        // When the answer had no list, the current page is not cached, and getPage must then give
        // an empty list.
        for (const auto& d : pages.getPage(pages.getCurrentPage())) users.push_back(d->getUserId());
        EXPECT_EQ(users, c.onPage);
    }
}

TEST_F(BattleReportDetailTest, TheCountsAndMailIdOfTheLastAnswer) {
    BattleReportDetailPageData pages;
    EXPECT_FALSE(pages.hasPage(0));
    EXPECT_TRUE(pages.getPage(0).empty());
    // The counts and the page number are read even though this answer carries no detail_list.
    pages.fromValueMap({{"mail_id", 41}, {"per_page_limit", 20}, {"item_count", 33}, {"page", 1}});
    EXPECT_EQ(pages.getMailId(), 41);
    EXPECT_EQ(pages.getPerPageCount(), 20);
    EXPECT_EQ(pages.getTotalCount(), 33);
    EXPECT_EQ(pages.getCurrentPage(), 1);
    // Nothing carries over from the previous answer: an empty map sets the mail id and the total
    // back to 0.
    pages.fromValueMap({});
    EXPECT_EQ(pages.getMailId(), 0);
    EXPECT_EQ(pages.getTotalCount(), 0);
    // toValueMap hands over a raw pointer that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<ValueMap> empty(pages.toValueMap());
    EXPECT_TRUE(empty->empty());
}

}  // namespace
