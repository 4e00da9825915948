// The alliance's paged lists, each from its own list key: pages kept within
// five of the current one, missing or wrongly typed keys, and the search
// list's keyword.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceGuide.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/Alliance/AllianceInvited.h"
#include "Data/Alliance/AllianceMessage.h"
#include "Data/Alliance/AllianceMyApplicationData.h"
#include "Data/Alliance/AllianceMyInvitationData.h"
#include "Data/Alliance/AlliancePageData.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Each list with its list key and the id its records read from an element
// that carries "id" 7 (as text for the alliance records).
template <class List>
struct Key;
// The primary template has no definition, so a list type that joins the typed suite without its
// own specialization here fails to compile in answer().
template <>
struct Key<AlliancePageData> {
    static constexpr const char* list = "alliance_list";
};
template <>
struct Key<AllianceSearchPageData> {
    // The same key as AlliancePageData, so one answer body fits both lists.
    static constexpr const char* list = "alliance_list";
};
template <>
struct Key<AllianceHelpPageData> {
    static constexpr const char* list = "list";
};
template <>
struct Key<AllianceGuidePageData> {
    static constexpr const char* list = "alliance_guide_list";
};
template <>
struct Key<AllianceInvitedPageData> {
    static constexpr const char* list = "list";
};
template <>
struct Key<AllianceMessagePageData> {
    static constexpr const char* list = "alliance_message_list";
};
template <>
struct Key<AllianceMyApplicationPageData> {
    static constexpr const char* list = "list";
};
template <>
struct Key<AllianceMyInvitationPageData> {
    static constexpr const char* list = "list";
};

// The overloads bring each record's id to text, so one expectation such as "7,8" serves records
// with a text id and records with a numeric one.
std::string idOf(const AllianceData& r) { return r.getId(); }
std::string idOf(const AllianceHelpData& r) { return std::to_string(r.getId()); }
std::string idOf(const AllianceGuide& r) { return std::to_string(r.getId()); }
std::string idOf(const AllianceInvited& r) { return std::to_string(r.getId()); }
std::string idOf(const AllianceMessage& r) { return std::to_string(r.getId()); }
// Here the id is read through the nested allianceData, which is dereferenced unchecked. The
// element's own "id" has to end up in that object, and reading a record must have created it even
// when the element carries nothing else.
std::string idOf(const AllianceMyApplicationData& r) { return r.allianceData->getId(); }
std::string idOf(const AllianceMyInvitationData& r) { return r.allianceData->getId(); }

// Each element is a map with an integer "id" and nothing more, so the record types must cope with
// all their other keys being absent.
ValueVector records(std::initializer_list<int> ids) {
    ValueVector list;
    for (int id : ids) list.push_back(Value(ValueMap{{"id", Value(id)}}));
    return list;
}

// List cannot be deduced from the arguments, so callers name it, as in answer<TypeParam>(...). The
// list comes in as a plain Value and not as a ValueVector, which lets a test put a map, a number
// or a text under the list key.
template <class List>
ValueMap answer(int page, const Value& list, int perPage = 20, int total = 95) {
    return {{"page", Value(page)}, {"per_page_limit", Value(perPage)}, {"item_count", Value(total)},
            {Key<List>::list, list}};
}

// An empty result means either a page held without records or a page not held; tests that care
// which one it is ask hasPage() too.
template <class List>
std::string ids(const List& pages, int page) {
    std::string out;
    for (const auto& record : pages.getPage(page)) out += (out.empty() ? "" : ",") + idOf(*record);
    return out;
}

template <class List>
class AlliancePageListTest : public ::testing::Test {
protected:
    // The lists under test are locals, but the manager is reached through getInstance() and
    // outlives a single test, so its data is reset after each one.
    void TearDown() override { AllianceDataManager::getInstance()->resetAllData(); }
};

using Lists = ::testing::Types<AlliancePageData, AllianceSearchPageData, AllianceHelpPageData, AllianceGuidePageData,
                               AllianceInvitedPageData, AllianceMessagePageData, AllianceMyApplicationPageData,
                               AllianceMyInvitationPageData>;
// Each TYPED_TEST below is instantiated once per type in Lists: four tests for eight lists make
// 32.
TYPED_TEST_SUITE(AlliancePageListTest, Lists);

TYPED_TEST(AlliancePageListTest, ReadsItsRecordsFromItsListKeyAndTheCountsFromTheAnswer) {
    TypeParam pages;
    EXPECT_EQ(pages.getCurrentPage(), 0);
    EXPECT_TRUE(pages.getPages().empty());
    EXPECT_TRUE(pages.toValueMap().empty());

    ValueVector list = records({7, 8});
    // The list becomes {7}, 3, {8}, "nine", [1]. With a number between the two maps, a reader that
    // stopped at the first wrong element would lose record 8.
    list.insert(list.begin() + 1, Value(3));
    list.push_back(Value("nine"));
    list.push_back(Value(ValueVector{Value(1)}));
    pages.fromValueMap(answer<TypeParam>(2, Value(list)));
    EXPECT_EQ(pages.getPerPageCount(), 20);
    EXPECT_EQ(pages.getTotalCount(), 95);
    EXPECT_EQ(pages.getCurrentPage(), 2);
    EXPECT_EQ(ids(pages, 2), "7,8") << "elements that are no map are skipped";

    // This answer has neither page nor counts nor the right list key. The three numbers fall to 0
    // instead of keeping 2, 20 and 95, so they mirror the latest answer only.
    pages.fromValueMap({{"other_list", Value(records({5}))}});
    EXPECT_EQ(pages.getCurrentPage(), 0) << "no \"page\": page 0";
    EXPECT_EQ(pages.getPerPageCount(), 0);
    EXPECT_EQ(pages.getTotalCount(), 0);
    EXPECT_FALSE(pages.hasPage(0)) << "another key fills nothing";
    // Page 2 lies within five of the new current page 0, so it survives although the answer
    // brought no records.
    EXPECT_TRUE(pages.hasPage(2));
}

TYPED_TEST(AlliancePageListTest, KeepsTheCurrentPageAndFiveOnEitherSide) {
    TypeParam pages;
    // The expected vectors are in ascending order, so the comparison relies on getPages()
    // iterating by page number.
    const auto held = [&pages] {
        std::vector<int> numbers;
        for (const auto& [page, list] : pages.getPages()) numbers.push_back(page);
        return numbers;
    };
    for (int page = 4; page <= 10; ++page) pages.fromValueMap(answer<TypeParam>(page, Value(records({page}))));
    EXPECT_EQ(held(), (std::vector<int>{5, 6, 7, 8, 9, 10})) << "page 4 is six below 10";
    // Reading 15 keeps 10 to 20 and leaves {10, 15}; reading 16 keeps 11 to 21 and drops 10. Going
    // back to 10 then keeps 5 to 15, so 16 goes and 10 returns with the new records.
    for (int page : {15, 16}) pages.fromValueMap(answer<TypeParam>(page, Value(records({page}))));
    pages.fromValueMap(answer<TypeParam>(10, Value(records({100, 101}))));
    EXPECT_EQ(held(), (std::vector<int>{10, 15})) << "page 16 is six above 10, page 15 five";
    EXPECT_EQ(ids(pages, 10), "100,101") << "the page read again is replaced";
    EXPECT_EQ(ids(pages, 15), "15");

    // Page 5 keeps 0 to 10 and so drops 15, leaving {5, 10}. Page 0 then drops 10, while 5 sits
    // exactly on the limit and stays.
    pages.fromValueMap(answer<TypeParam>(5, Value(records({5}))));
    pages.fromValueMap(answer<TypeParam>(0, Value(records({1}))));
    EXPECT_EQ(held(), (std::vector<int>{0, 5})) << "page 0 drops every page above 5";
}

TYPED_TEST(AlliancePageListTest, AMissingOrWronglyTypedListLeavesThePageAbsentAndAnEmptyListStoresAnEmptyPage) {
    // The text case looks like a serialized list but is still a string value: it is not parsed,
    // and counts as a wrong type like the number.
    const struct {
        const char* what;
        Value list;
        bool held;
    } cases[] = {
        {"an empty list", Value(ValueVector{}), true},
        {"a map", Value(ValueMap{{"id", Value(7)}}), false},
        {"a number", Value(7), false},
        {"a text", Value("[{\"id\":7}]"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam pages;
        // Page 4 is filled first, so a case with held false shows that the old page is removed,
        // and the empty list shows that it replaces the old records.
        pages.fromValueMap(answer<TypeParam>(4, Value(records({7}))));
        pages.fromValueMap(answer<TypeParam>(4, c.list));
        EXPECT_EQ(pages.hasPage(4), c.held);
        EXPECT_TRUE(pages.getPage(4).empty());
        if (!c.held) {
            // Comparing addresses works because getPage() returns a reference; pages 4 and 99 are
            // both absent here.
            EXPECT_EQ(&pages.getPage(4), &pages.getPage(99)) << "a page not held is the one shared empty list";
        }
    }
    TypeParam pages;
    pages.fromValueMap({{"page", Value(1)}});
    EXPECT_FALSE(pages.hasPage(1));
}

TYPED_TEST(AlliancePageListTest, ARecordAScreenHoldsOutlivesItsPage) {
    TypeParam pages;
    pages.fromValueMap(answer<TypeParam>(0, Value(records({7}))));
    // The auto variable copies the element's pointer. A reference into the page would dangle once
    // the page is replaced on the next line.
    const auto kept = pages.getPage(0).front();
    pages.fromValueMap(answer<TypeParam>(0, Value(records({8}))));
    // The record loses its page twice over: page 0 was just replaced, and page 20 now pushes it
    // out of the kept range altogether.
    pages.fromValueMap(answer<TypeParam>(20, Value(records({9}))));
    EXPECT_FALSE(pages.hasPage(0));
    EXPECT_EQ(idOf(*kept), "7");
}

TEST(AllianceSearchPageDataTest, TheKeywordIsReadOnEveryAnswerAndTheMessageListNeverReadsOne) {
    AllianceSearchPageData search;
    search.fromValueMap({{"keywords", Value("wolf")}, {"alliance_list", Value(records({7}))}});
    EXPECT_EQ(search.getKeyword(), "wolf");
    // A missing "keywords" clears the earlier "wolf"; the keyword does not carry over from one
    // answer to the next.
    search.fromValueMap({{"alliance_list", Value(records({7}))}});
    EXPECT_EQ(search.getKeyword(), "");
    search.fromValueMap({{"keywords", Value(ValueVector{Value("wolf")})}});
    EXPECT_EQ(search.getKeyword(), "") << "a list is no keyword";

    AllianceMessagePageData messages;
    messages.fromValueMap({{"keywords", Value("wolf")}, {"alliance_message_list", Value(records({7}))}});
    EXPECT_EQ(messages.getKeyword(), "");
    // The message list's keyword comes from its setter. An answer that carries "keywords" neither
    // fills it nor overwrites it, so "set" is still there afterwards.
    messages.setKeyword("set");
    messages.fromValueMap({{"keywords", Value("wolf")}});
    EXPECT_EQ(messages.getKeyword(), "set");
}

}  // namespace
