/*
 * Checks a list that the server sends page by page and that keeps only the pages near the current
 * one. Each answer first stores its counts and page number through the setters, then replaces that
 * page with the records read from the list key, and pages more than five away from the new page
 * are dropped. Row and Rows are the smallest record and list that make this visible, and answer()
 * builds the server maps. Records are held by shared pointers, so a holder can outlast its page.
 */
#include "Data/Alliance/PageScrollDataSource.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The list fills its records through fromValueMap(), so a record type has to offer it. A missing
// "id" reads as 0.
struct Row {
    int id = 0;
    void fromValueMap(const ValueMap& map) {
        const auto found = map.find("id");
        id = found == map.end() ? 0 : found->second.asInt();
    }
};

// Passes "rows" as the key under which an answer carries its records. The class also opens
// clearPages() to the tests and overrides the three setters to log their calls.
class Rows : public PageScrollData<Row> {
public:
    Rows() : PageScrollData<Row>("rows") {}
    using PageScrollData<Row>::clearPages;
    // Hands removeFirst() a test on the id; the result tells whether a record was found and
    // erased.
    bool removeId(int id) {
        return removeFirst([id](const Row& r) { return r.id == id; });
    }
    // Records the order in which the counts are stored.
    std::vector<std::string> calls;
    // Each override logs first and then forwards to the base, since without the forwarding the
    // counts would not be stored.
    void setPerPageCount(int count) override {
        calls.push_back("per");
        PageScrollData<Row>::setPerPageCount(count);
    }
    void setTotalCount(int count) override {
        calls.push_back("total");
        PageScrollData<Row>::setTotalCount(count);
    }
    void setCurrentPage(int page) override {
        calls.push_back("page");
        PageScrollData<Row>::setCurrentPage(page);
    }
};

Value row(int id) { return Value(ValueMap{{"id", id}}); }

// The limit of 10 and the count of 95 are fixed, so a test that reads back 95 later knows that
// nothing has changed the total.
ValueMap answer(int page, ValueVector rows) {
    return {{"per_page_limit", 10}, {"item_count", 95}, {"page", page}, {"rows", std::move(rows)}};
}

// Gives the page numbers in the order of the page map. The tests expect them ascending, whatever
// order the answers came in.
std::vector<int> cached(const Rows& rows) {
    std::vector<int> pages;
    for (const auto& entry : rows.getPages()) pages.push_back(entry.first);
    return pages;
}

std::vector<int> ids(const Rows::RecordList& list) {
    std::vector<int> out;
    for (const auto& record : list) out.push_back(record->id);
    return out;
}

// The current page is 0 from the start although page 0 was never received, so the current page
// number alone does not prove that its page is cached.
TEST(PageScrollDataTest, ANewListHasNoCountsAndNoPages) {
    Rows rows;
    EXPECT_EQ(rows.getPerPageCount(), 0);
    EXPECT_EQ(rows.getTotalCount(), 0);
    EXPECT_EQ(rows.getCurrentPage(), 0);
    EXPECT_TRUE(rows.getPages().empty());
    EXPECT_TRUE(rows.getPage(0).empty());
}

// The second answer has neither counts nor a page, so all three values read 0 and its record is
// filed as page 0. Page 3 survives because it is within five of 0.
TEST(PageScrollDataTest, CountsAreStoredThroughTheSettersInOrderAndAbsentOnesReadZero) {
    Rows rows;
    rows.fromValueMap(answer(3, {row(1)}));
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"per", "total", "page"}));
    EXPECT_EQ(rows.getPerPageCount(), 10);
    EXPECT_EQ(rows.getTotalCount(), 95);
    EXPECT_EQ(rows.getCurrentPage(), 3);
    rows.fromValueMap({{"rows", ValueVector{row(2)}}});
    EXPECT_EQ(rows.getPerPageCount(), 0);
    EXPECT_EQ(rows.getTotalCount(), 0);
    EXPECT_EQ(rows.getCurrentPage(), 0);
    EXPECT_EQ(cached(rows), (std::vector<int>{0, 3}));
}

TEST(PageScrollDataTest, OnlyPagesWithinFiveOfTheNewPageAreKept) {
    struct Case {
        const char* name;
        std::vector<int> received;  // in order; the last is the current page
        std::vector<int> cached;
    };
    // With page 7 current the window is 2 to 12, so 2 stays and 1 and 13 go. Moving on to page 3
    // makes it -2 to 8, which drops 12 but keeps 8. At page 20 it begins at 15, so pages 0 to 2
    // all go.
    const std::vector<Case> cases = {
        {"page 7 keeps 2 and drops 1", {1, 2, 6, 7}, {2, 6, 7}},
        {"page 7 drops 13", {12, 13, 8, 7}, {7, 8, 12}},
        {"page 3 then drops 9 and above", {12, 13, 8, 7, 3}, {3, 7, 8}},
        {"going back to a far page keeps only it", {0, 1, 2, 20}, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        for (int page : c.received) rows.fromValueMap(answer(page, {row(page)}));
        EXPECT_EQ(cached(rows), c.cached);
        EXPECT_EQ(rows.getCurrentPage(), c.received.back());
    }
}

// Without a page number the window lies around 0 and both of its ends count as inside: 5 and -5
// stay, 6 and -6 go.
TEST(PageScrollDataTest, AnAnswerWithoutPageIsPageZeroAndTrimsToMinusFiveToFive) {
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{5, 6}, {0, 5}},
        {{-5, -6}, {-5, 0}},
    };
    for (const auto& [received, kept] : cases) {
        Rows rows;
        for (int page : received) rows.fromValueMap(answer(page, {row(page)}));
        rows.fromValueMap({{"rows", ValueVector{row(1)}}});
        EXPECT_EQ(rows.getCurrentPage(), 0);
        EXPECT_EQ(cached(rows), kept);
    }
}

// The distance between INT_MAX and INT_MIN does not fit an int, nor does INT_MIN - 5. The window
// has to be worked out so that neither overflows, or far pages would pass as near ones.
TEST(PageScrollDataTest, TheWindowHoldsAtTheEndsOfTheIntegerRange) {
    Rows rows;
    rows.fromValueMap(answer(INT_MAX, {row(1)}));
    rows.fromValueMap(answer(INT_MIN, {row(2)}));
    EXPECT_EQ(cached(rows), (std::vector<int>{INT_MIN}));
    // INT_MIN is exactly five below this page, so it lies on the edge of the window and stays.
    rows.fromValueMap(answer(INT_MIN + 5, {row(3)}));
    EXPECT_EQ(cached(rows), (std::vector<int>{INT_MIN, INT_MIN + 5}));
}

TEST(PageScrollDataTest, APageReceivedAgainIsReplacedWhole) {
    Rows rows;
    rows.fromValueMap(answer(2, {row(1), row(2), row(3)}));
    // Copies the pointer to record 2, which the next answer for this page no longer contains.
    const auto kept = rows.getPage(2)[1];
    rows.fromValueMap(answer(2, {row(3), row(4)}));
    EXPECT_EQ(ids(rows.getPage(2)), (std::vector<int>{3, 4}));
    EXPECT_EQ(kept->id, 2);  // a holder keeps its record alive
}

// An answer without a usable list removes the page that was cached before, so old rows are not
// shown for it. The counts of the same answer are still taken, here 40.
TEST(PageScrollDataTest, AMissingOrWronglyTypedListLeavesThePageUncached) {
    const std::vector<std::pair<const char*, Value>> cases = {
        {"absent", Value()},
        {"string", Value("rows")},
        {"map", Value(ValueMap{{"id", 1}})},
        {"number", Value(4)},
    };
    for (const auto& [name, list] : cases) {
        SCOPED_TRACE(name);
        Rows rows;
        rows.fromValueMap(answer(2, {row(1)}));
        ValueMap again = {{"page", 2}, {"item_count", 40}};
        // A null value in the table stands for leaving the key out altogether.
        if (!list.isNull()) again["rows"] = list;
        rows.fromValueMap(again);
        EXPECT_FALSE(rows.hasPage(2));
        EXPECT_TRUE(rows.getPage(2).empty());
        EXPECT_EQ(rows.getTotalCount(), 40);
    }
}

// A list nested inside the list is skipped like a number or a text; its rows are not pulled up
// into the page.
TEST(PageScrollDataTest, ElementsThatAreNotMapsAreSkippedAndTheOrderKept) {
    Rows rows;
    rows.fromValueMap(answer(0, {row(5), Value(7), row(3), Value("x"), row(9), Value(ValueVector{row(1)})}));
    EXPECT_EQ(ids(rows.getPage(0)), (std::vector<int>{5, 3, 9}));
    // An empty list is a valid page and is cached, unlike a missing one: hasPage() tells the two
    // apart while getPage() is empty for both.
    rows.fromValueMap(answer(1, {}));
    EXPECT_TRUE(rows.hasPage(1));
    EXPECT_TRUE(rows.getPage(1).empty());
}

// Compares addresses, not contents: getPage() returns a reference, and every missing page refers
// to the one shared empty list.
TEST(PageScrollDataTest, EveryMissingPageYieldsTheSameEmptyList) {
    Rows rows;
    rows.fromValueMap(answer(0, {row(1)}));
    EXPECT_EQ(&rows.getPage(4), &rows.getPage(-2));
    EXPECT_EQ(&rows.getPage(4), &Rows::emptyList());
    EXPECT_TRUE(rows.getPage(4).empty());
}

// Page 4 arrived first, but page 2 is searched first, and only one of its two records with id 5
// goes. The total stays 95, as the server's count is not adjusted by a local removal.
TEST(PageScrollDataTest, RemovingErasesTheFirstMatchInPageOrderAndKeepsPagesAndCounts) {
    Rows rows;
    rows.fromValueMap(answer(4, {row(8), row(5)}));
    rows.fromValueMap(answer(2, {row(1), row(5), row(5)}));
    EXPECT_TRUE(rows.removeId(5));
    EXPECT_EQ(ids(rows.getPage(2)), (std::vector<int>{1, 5}));
    EXPECT_EQ(ids(rows.getPage(4)), (std::vector<int>{8, 5}));
    EXPECT_TRUE(rows.removeId(8));
    EXPECT_TRUE(rows.removeId(1));
    EXPECT_EQ(cached(rows), (std::vector<int>{2, 4}));
    EXPECT_FALSE(rows.removeId(42));
    EXPECT_EQ(rows.getTotalCount(), 95);

    // Clearing drops the pages only; the current page stays 2, that of the last answer, and so
    // does the total.
    rows.clearPages();
    EXPECT_TRUE(rows.getPages().empty());
    EXPECT_EQ(rows.getCurrentPage(), 2);
    EXPECT_EQ(rows.getTotalCount(), 95);
}

}  // namespace
