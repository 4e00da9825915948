// The guide board, the invited players and the shop's stock entries: records
// that write every field on every reading, and the two paged lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Data/Alliance/AllianceGuide.h"
#include "Data/Alliance/AllianceInventory.h"
#include "Data/Alliance/AllianceInvited.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Joins the fields with bars so that one text comparison covers the whole record, and a failure
// shows all of it. Empty texts leave two bars side by side, so a value in the wrong field changes
// the result.
std::string dump(const AllianceGuide& g) {
    return std::to_string(g.getId()) + "|" + g.getUserId() + "|" + g.getNickname() + "|" + std::to_string(g.getHead()) +
           "|" + g.getGuideTitle() + "|" + g.getGuideContent() + "|" + std::to_string(g.getGuideStatus()) + "|" +
           std::to_string(g.getUpdateTime());
}

// The order differs from the guide's: the head comes before the nickname here. Expected texts have
// to follow the order of their own overload.
std::string dump(const AllianceInvited& i) {
    return std::to_string(i.getId()) + "|" + i.getUserId() + "|" + std::to_string(i.getHead()) + "|" +
           i.getNickname() + "|" + i.getHeadlines() + "|" + std::to_string(i.getPower()) + "|" +
           std::to_string(i.getKills());
}

std::string dump(const AllianceInventory& s) {
    return std::to_string(s.getId()) + "|" + std::to_string(s.getItemId()) + "|" + std::to_string(s.getItemNums());
}

TEST(AllianceGuideInvitedStockTest, AGuideReadsEveryKeyAndTakesTheDefaultForMissingOrWronglyTypedOnes) {
    // Sets all eight keys to something other than the default. Each case reads this map first, so
    // a field that the second reading fails to reset would show its old value.
    const ValueMap full{{"id", Value(3)},          {"uid", Value("u1")},         {"nickname", Value("Ann")},
                        {"head", Value(2)},        {"guide_title", Value("Gold")}, {"guide_content", Value("Dig")},
                        {"guide_status", Value(1)}, {"updatetime", Value(1'600'000'000)}};
    const struct {
        const char* what;
        ValueMap map;
        std::string expected;
    } cases[] = {
        {"every key", full, "3|u1|Ann|2|Gold|Dig|1|1600000000"},
        {"no update time and nothing else", {}, "0|||0|||0|0"},
        {"numbers as text", {{"id", Value("8")}, {"guide_status", Value("2")}, {"uid", Value(5)}}, "8|5||0|||2|0"},
        {"wrongly typed keys", {{"guide_title", Value(ValueVector{})}, {"head", Value(ValueMap{})}}, "0|||0|||0|0"},
    };
    // In the case of numbers as text, "8|5||0|||2|0" reads as id 8, user 5, no nickname, head 0,
    // no title or content, status 2 and update time 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceGuide guide;
        guide.fromValueMap(full);
        guide.fromValueMap(c.map);
        EXPECT_EQ(dump(guide), c.expected);
        // A guide is only read from the server. Even a filled one writes nothing back.
        EXPECT_TRUE(guide.toValueMap().empty());
    }
}

// The record has a user id, but the reading leaves it alone, so the second field of the expected
// texts stays empty although "uid" is sent.
TEST(AllianceGuideInvitedStockTest, AnInvitedPlayerReadsItsKeysWith64BitPowerAndNeverTheUserId) {
    const struct {
        const char* what;
        ValueMap map;
        std::string expected;
    } cases[] = {
        {"an id, a user id and a nickname", {{"id", Value(7)}, {"uid", Value("u9")}, {"nickname", Value("Bo")}},
         "7||0|Bo||0|0"},
        {"power and kills above 32 bits",
         {{"power", Value(int64_t{5'000'000'000})}, {"kills", Value(int64_t{6'000'000'000})}, {"head", Value(3)},
          {"headlines", Value("hey")}},
         "0||3||hey|5000000000|6000000000"},
        {"wrongly typed keys", {{"id", Value(ValueMap{})}, {"power", Value(ValueVector{Value(1)})}}, "0||0|||0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceInvited invited;
        // Puts in an old nickname and a power of 9, which a case not sending them has to clear.
        invited.fromValueMap({{"id", Value(1)}, {"nickname", Value("old")}, {"power", Value(9)}});
        invited.fromValueMap(c.map);
        EXPECT_EQ(dump(invited), c.expected);
    }
    AllianceInvited named;
    // Set by hand, the user id survives a reading that has a "uid" of its own: the key is neither
    // taken nor used to clear the field.
    named.setUserId("kept");
    named.fromValueMap({{"uid", Value("u9")}});
    EXPECT_EQ(named.getUserId(), "kept");
}

TEST(AllianceGuideInvitedStockTest, AStockEntryReadsItsThreeKeysAndLosesACountTheMapLacks) {
    AllianceInventory stock;
    stock.fromValueMap({{"id", Value(2)}, {"item_id", Value(30101)}, {"item_nums", Value(12)}});
    EXPECT_EQ(dump(stock), "2|30101|12");
    // The item id now comes as text and is still read as a number, but the count of 12 is lost, as
    // the map does not have it. An update has to send the count each time.
    stock.fromValueMap({{"id", Value(2)}, {"item_id", Value("30101")}});
    EXPECT_EQ(dump(stock), "2|30101|0");
    stock.fromValueMap({{"item_nums", Value(ValueMap{})}});
    EXPECT_EQ(dump(stock), "0|0|0");
    EXPECT_TRUE(stock.toValueMap().empty());
}

// Invited players on pages: "page" and the "list" of records, each "id"
// with a nickname telling the copies apart.
ValueMap invitedPage(int page, std::vector<std::pair<int, const char*>> records, int total = 40) {
    // The default total of 40 is far above the records sent, so a total taken from the answer
    // cannot be confused with one counted from the list.
    ValueVector list;
    for (const auto& [id, name] : records) list.push_back(Value(ValueMap{{"id", Value(id)}, {"nickname", Value(name)}}));
    return {{"page", Value(page)}, {"item_count", Value(total)}, {"list", Value(list)}};
}

// Writes each page as its number, a colon and its nicknames, each followed by a space. A page
// without records still appears, as "2:", so an emptied page can be told from a removed one.
std::string held(const AllianceInvitedPageData& pages) {
    std::string out;
    for (const auto& [page, list] : pages.getPages()) {
        out += std::to_string(page) + ":";
        for (const auto& record : list) out += record->getNickname() + " ";
    }
    return out;
}

// One player can be held twice, on two pages or on the same one. A removal takes out a single
// record, searching from the lowest page and from the front of each.
TEST(AllianceGuideInvitedStockTest, RemovingAnInvitationTakesOutTheFirstHeldRecordOfItsIdOnly) {
    using Records = std::vector<std::pair<int, const char*>>;
    // With id 5 on both pages, "a" leaves page 1 and "c" stays on page 2. With id 6 twice on page
    // 1, only "a" goes. An id that is not held changes nothing.
    const struct {
        const char* what;
        Records page1;
        Records page2;
        int id;
        std::string expected;
    } cases[] = {
        {"held on pages 1 and 2", {{5, "a"}, {6, "b"}}, {{5, "c"}, {7, "d"}}, 5, "1:b 2:c d "},
        {"held twice on page 1", {{6, "a"}, {6, "b"}}, {{7, "c"}}, 6, "1:b 2:c "},
        {"held nowhere", {{5, "a"}}, {{7, "c"}}, 9, "1:a 2:c "},
        {"the last of its page: the page stays", {{5, "a"}}, {{7, "c"}}, 7, "1:a 2:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceInvitedPageData pages;
        pages.fromValueMap(invitedPage(1, c.page1));
        // Adds page 2 beside page 1 and does not replace it, which is what gives the removal two
        // pages to search.
        pages.fromValueMap(invitedPage(2, c.page2));
        pages.removeInvitedData(c.id);
        EXPECT_EQ(held(pages), c.expected);
        EXPECT_EQ(pages.getTotalCount(), 40) << "the count of the last answer stays";
    }
}

// The board takes its records from "alliance_guide_list". The "list" key, which the invited pages
// use, is sent too with another record, and it must be ignored: one record is held, and it is the
// one titled "Gold".
TEST(AllianceGuideInvitedStockTest, TheGuideBoardReadsItsPagesFromItsOwnKey) {
    AllianceGuidePageData board;
    board.fromValueMap({{"page", Value(1)},
                        {"alliance_guide_list", Value(ValueVector{Value(ValueMap{{"id", Value(3)}, {"guide_title", Value("Gold")}})})},
                        {"list", Value(ValueVector{Value(ValueMap{{"id", Value(4)}})})}});
    ASSERT_EQ(board.getPage(1).size(), 1u);
    EXPECT_EQ(board.getPage(1).front()->getGuideTitle(), "Gold");
    EXPECT_EQ(board.getPage(1).front()->getUpdateTime(), 0);
}

}  // namespace
