// The page lists of a war's marches, of the alliance's user blacklist and of
// the reinforcement marches: one page per answer, the five pages either side
// of it kept, elements that are no maps skipped, a shared empty list for a
// page not held; and each list's own fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceReinforceData.h"
#include "Data/Alliance/AllianceUserBlackList.h"
#include "Data/Alliance/AllianceWarDetail.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// What the shared checks need of one page list: its list key, how to read an
// answer, which pages it holds and the ids on a page.
struct PageList {
    const char* name;
    const char* listKey;
    // The three page lists are different types, so these functions hide the type and let one loop
    // run the same checks on all of them.
    std::function<void(const ValueMap&)> read;
    std::function<std::vector<int>()> held;
    std::function<std::vector<int>(int)> ids;
    std::function<bool(int)> hasPage;
    // Returned as const void* because the pages hold different record types; the address serves
    // for comparison and is not read through.
    std::function<const void*(int)> pageAddress;
    std::function<std::vector<int>()> counters;  // per page, total, current
};

// List needs no common base, just the same method names. The lambdas capture the list by
// reference, so it must outlive the PageList and must not move; copies of a PageList still act on
// the same list.
template <typename List>
PageList pageList(const char* name, const char* listKey, List& list) {
    // Aggregate initialization goes by position, so the lambdas must stand in the order of the
    // fields of PageList.
    return {name,
            listKey,
            [&list](const ValueMap& answer) { list.fromValueMap(answer); },
            [&list] {
                std::vector<int> pages;
                for (const auto& page : list.getPages()) pages.push_back(page.first);
                return pages;
            },
            [&list](int page) {
                std::vector<int> ids;
                for (const auto& record : list.getPage(page)) ids.push_back(record->getId());
                return ids;
            },
            [&list](int page) { return list.hasPage(page); },
            [&list](int page) { return static_cast<const void*>(&list.getPage(page)); },
            [&list] {
                return std::vector<int>{list.getPerPageCount(), list.getTotalCount(), list.getCurrentPage()};
            }};
}

// Builds a well-formed answer. The counts are fixed at 10 per page and 200 in total, numbers the
// page-range test expects back, so a change here must be matched there.
ValueMap page(const char* listKey, int number, std::vector<int> ids) {
    ValueVector list;
    for (int id : ids) list.push_back(Value(ValueMap{{"id", id}}));
    return {{"page", number}, {"per_page_limit", 10}, {"item_count", 200}, {listKey, Value(list)}};
}

class AllianceRecordPagesTest : public ::testing::Test {
protected:
    // A new fixture object is built for each TEST_F, so the lists start out empty in every test.
    // Within one test they are shared state: an answer read through lists changes wars, blacklist
    // or reinforcements themselves.
    AllianceWarDetailPageData wars;
    AllianceUserBlackListPageData blacklist;
    AllianceReinforcePageData reinforcements;
    // Members are constructed in declaration order, so the three page lists already exist when
    // pageList() takes references to them.
    std::vector<PageList> lists{pageList("war detail", "queue_list", wars),
                                pageList("user blacklist", "list", blacklist),
                                pageList("reinforcement", "reinforcement_list", reinforcements)};
};

TEST_F(AllianceRecordPagesTest, ANewListHoldsNothing) {
    for (PageList& l : lists) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.counters(), (std::vector<int>{0, 0, 0}));
        EXPECT_TRUE(l.held().empty());
        EXPECT_FALSE(l.hasPage(0));
    }
    EXPECT_EQ(wars.getWarId(), 0);
    EXPECT_EQ(reinforcements.getReinforcement(), 0);
    EXPECT_EQ(reinforcements.getReinforcementMax(), 0);
    // Checked on the concrete objects because PageList has no entry for toValueMap().
    EXPECT_TRUE(wars.toValueMap().empty());
    EXPECT_TRUE(blacklist.toValueMap().empty());
    EXPECT_TRUE(reinforcements.toValueMap().empty());
}

TEST_F(AllianceRecordPagesTest, FivePagesEitherSideOfTheCurrentOneStay) {
    struct Step {
        int page;
        // The full set of pages expected after this step, in ascending order, not just the ones it
        // adds.
        std::vector<int> held;
    };
    // Each answer keeps the pages within five of its own and replaces its own.
    const Step steps[] = {
        {5, {5}}, {1, {1, 5}}, {9, {5, 9}}, {4, {4, 5, 9}}, {10, {5, 9, 10}}, {15, {10, 15}}, {16, {15, 16}},
        {10, {10, 15}}, {0, {0}},
    };
    // Each list walks through all the steps on the same object, so a result depends on those
    // before it. From {5, 9, 10}, page 15 keeps 10 to 20 and drops 5 and 9; page 16 drops 10; a
    // return to 10 keeps 5 to 15 and drops 16; page 0 keeps nothing above 5, so both others go.
    for (PageList& l : lists) {
        int step = 0;
        for (const Step& s : steps) {
            // The increment happens here, so the records below carry a number one higher than the
            // trace shows: the first step is traced as 0 and its ids are 50 and 1.
            SCOPED_TRACE(std::string(l.name) + " step " + std::to_string(step++));
            // The step number among the ids tells two reads of one page apart: page 10 holds {100,
            // 5} the first time and {100, 8} the second.
            l.read(page(l.listKey, s.page, {s.page * 10, step}));
            EXPECT_EQ(l.held(), s.held);
            EXPECT_EQ(l.ids(s.page), (std::vector<int>{s.page * 10, step}));
            EXPECT_EQ(l.counters(), (std::vector<int>{10, 200, s.page}));
        }
    }
}

TEST_F(AllianceRecordPagesTest, WhatTheListKeyHolds) {
    struct Case {
        const char* name;
        // The null case becomes an empty std::function, which tests false further down, so the
        // list key is left out of the answer altogether.
        std::function<Value(const char*)> value;  // given the list key, or null: absent
        bool held;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"elements that are no maps are skipped",
         [](const char*) {
             return Value(ValueVector{Value(ValueMap{{"id", 1}}), Value(7), Value("x"), Value(ValueVector{}),
                                      Value(ValueMap{{"id", 2}})});
         },
         true,
         {1, 2}},
        {"an empty list is an empty page", [](const char*) { return Value(ValueVector{}); }, true, {}},
        {"a map is no list", [](const char*) { return Value(ValueMap{{"id", 1}}); }, false, {}},
        {"a number is no list", [](const char*) { return Value(5); }, false, {}},
        {"absent", nullptr, false, {}},
    };
    for (PageList& l : lists) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l.name) + ": " + c.name);
            // Page 2 starts out with record 9 in each case, so leftovers from the earlier answer
            // or the earlier case would show up in the ids.
            l.read(page(l.listKey, 2, {9}));
            ValueMap answer{{"page", 2}};
            if (c.value) answer[l.listKey] = c.value(l.listKey);
            l.read(answer);
            // Both checks are needed: a page not held also yields no ids, so only hasPage()
            // separates an empty list, which is stored, from an absent or wrongly typed one, which
            // removes the page.
            EXPECT_EQ(l.hasPage(2), c.held);
            EXPECT_EQ(l.ids(2), c.ids);
        }
    }
}

TEST_F(AllianceRecordPagesTest, APageNotHeldIsOneSharedEmptyListAndMissingCountersAreZero) {
    for (PageList& l : lists) {
        SCOPED_TRACE(l.name);
        l.read(page(l.listKey, 3, {1}));
        // Neither 40 nor 41 was read, and asking for them gives the same object instead of
        // creating a page for each.
        EXPECT_EQ(l.pageAddress(40), l.pageAddress(41));
        EXPECT_TRUE(l.ids(40).empty());
        // No "page": the records go to page 0; no counts: 0.
        l.read({{l.listKey, Value(ValueVector{Value(ValueMap{{"id", 5}})})}, {"page", ValueMap{}}});
        // The answer does carry "page", but as a map, and a container reads as 0 just as a missing
        // key does.
        EXPECT_EQ(l.counters(), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(l.ids(0), (std::vector<int>{5}));
        // The answer landed on page 0, and page 3 is close enough to be kept with its record.
        EXPECT_EQ(l.ids(3), (std::vector<int>{1}));
    }
}

TEST_F(AllianceRecordPagesTest, RecordsAScreenHoldsOutliveTheirPage) {
    wars.fromValueMap(page("queue_list", 1, {4}));
    // This copy of the shared_ptr keeps record 4 alive after its page is replaced. Using at()
    // makes an empty page throw, where operator[] would be undefined.
    const std::shared_ptr<AllianceWarDetail> held = wars.getPage(1).at(0);
    wars.fromValueMap(page("queue_list", 1, {5}));
    EXPECT_EQ(held->getId(), 4);
    EXPECT_EQ(wars.getPage(1).at(0)->getId(), 5);
}

TEST_F(AllianceRecordPagesTest, TheWarIdKeepsOtherWarsPagesUntilAReset) {
    wars.fromValueMap({{"warid", 7}, {"page", 0}, {"queue_list", ValueVector{Value(ValueMap{{"id", 1}})}}});
    EXPECT_EQ(wars.getWarId(), 7);
    // The id arrives as text this time and must still read as the number 9.
    ValueMap other{{"warid", "9"}, {"page", 1}, {"queue_list", ValueVector{Value(ValueMap{{"id", 2}})}}};
    wars.fromValueMap(other);
    EXPECT_EQ(wars.getWarId(), 9);
    // Pages are kept by number and not by war: page 0 of war 7 now stands next to page 1 of war 9.
    // Whoever switches wars has to call reset() to be rid of the old pages.
    EXPECT_TRUE(wars.hasPage(0));
    // The reset empties the pages but leaves the war id at 9 and the current page at 1.
    wars.reset();
    EXPECT_TRUE(wars.getPages().empty());
    EXPECT_EQ(wars.getWarId(), 9);
    EXPECT_EQ(wars.getCurrentPage(), 1);
    wars.fromValueMap({{"page", 1}});
    // Unlike reset(), an answer without "warid" does set the id to 0.
    EXPECT_EQ(wars.getWarId(), 0);
}

TEST_F(AllianceRecordPagesTest, WarMarchesCarryTheirTroopsAndArrivalState) {
    // The three marches cover the state checks: type 16 reads as rallied, 15 as ralling and 18 as
    // neither. The total is the sum of the counts in "march_content", so the second gives 100 +
    // 250 = 350, and the third, which has no content, gives 0.
    ValueVector marches{
        Value(ValueMap{{"id", 1}, {"uid", "u1"}, {"march_type", 16}, {"march_content", ValueMap{{"1001", 300}}}}),
        Value(ValueMap{{"id", 2},
                       {"uid", "u2"},
                       {"march_type", 15},
                       {"march_content", ValueMap{{"1001", 100}, {"1002", 250}}}}),
        Value(ValueMap{{"id", 3}, {"uid", "u3"}, {"march_type", 18}})};
    wars.fromValueMap({{"warid", 7}, {"page", 0}, {"queue_list", marches}});
    const auto& read = wars.getPage(0);
    // An ASSERT stops the test here if a march is missing, because the lines below index the page
    // directly.
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0]->getTotal(), 300);
    EXPECT_TRUE(read[0]->isRallied());
    EXPECT_EQ(read[1]->getTotal(), 350);
    EXPECT_TRUE(read[1]->isRalling());
    EXPECT_EQ(read[2]->getTotal(), 0);
    EXPECT_FALSE(read[2]->isRalling() || read[2]->isRallied());
}

TEST_F(AllianceRecordPagesTest, BlacklistAndReinforcementRecordsAreRead) {
    // The power of 5000000000 does not fit in 32 bits, so narrowing it anywhere on the way would
    // show. With no "page" key the record goes to page 0.
    blacklist.fromValueMap({{"list", ValueVector{Value(ValueMap{{"user_id", "u1"}, {"power", Value(5000000000LL)}})}}});
    ASSERT_EQ(blacklist.getPage(0).size(), 1u);
    EXPECT_EQ(blacklist.getPage(0)[0]->getUserId(), "u1");
    EXPECT_EQ(blacklist.getPage(0)[0]->getPower(), 5000000000LL);

    reinforcements.fromValueMap({{"reinforcement", 3},
                                 {"reinforcement_max", 9},
                                 {"reinforcement_list", ValueVector{Value(ValueMap{{"id", 4}, {"uid", "u2"}})}}});
    EXPECT_EQ(reinforcements.getReinforcement(), 3);
    EXPECT_EQ(reinforcements.getReinforcementMax(), 9);
    ASSERT_EQ(reinforcements.getPage(0).size(), 1u);
    EXPECT_EQ(reinforcements.getPage(0)[0]->getUID(), "u2");
    // A later answer without the counts sets them to 0.
    reinforcements.fromValueMap({{"reinforcement_max", "12"}});
    // The two counts are read independently of each other: the missing one falls to 0 while the
    // other is taken from the text "12".
    EXPECT_EQ(reinforcements.getReinforcement(), 0);
    EXPECT_EQ(reinforcements.getReinforcementMax(), 12);
}

}  // namespace
