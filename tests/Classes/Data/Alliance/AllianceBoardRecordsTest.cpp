// The applicant, alliance blacklist and comment records read from one element
// of the server's list, and their three paged lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceApplicant.h"
#include "Data/Alliance/AllianceBlackList.h"
#include "Data/Alliance/AllianceComment.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Beyond the 32-bit range, so a kill count cut to 32 bits anywhere on the way would fail the
// comparison.
constexpr int64_t kBig = int64_t{5'000'000'000};

// Numbers and texts convert into each other, as id "12" reads 12 and uid 77 reads "77", while a
// map or list in place of a scalar reads as zero or empty.
TEST(AllianceApplicantTest, EveryFieldFromItsKeyAndZeroOrEmptyWhenAbsentOrWronglyTyped) {
    // One input map with the values expected from the getters after the read.
    struct Case {
        const char* name;
        ValueMap map;
        int32_t id;
        std::string uid;
        int32_t head;
        std::string nickname;
        std::string headlines;
        int32_t power;
        int64_t kills;
    };
    const std::vector<Case> cases = {
        {"all keys",
         {{"id", 3}, {"uid", "u9"}, {"head", 4}, {"nickname", "Ann"}, {"headlines", "hi"}, {"power", 700},
          {"kills", kBig}},
         3, "u9", 4, "Ann", "hi", 700, kBig},
        {"empty map", {}, 0, "", 0, "", "", 0, 0},
        {"numbers as text and the uid as a number",
         {{"id", "12"}, {"uid", 77}, {"power", "9"}, {"kills", "6000000000"}},
         12, "77", 0, "", "", 9, int64_t{6'000'000'000}},
        {"containers where scalars belong",
         {{"id", ValueMap{{"a", 1}}}, {"nickname", ValueVector{Value(1)}}, {"kills", ValueVector{}}},
         0, "", 0, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceApplicant applicant;
        // Fills the record first, so the second read proves that absent keys reset a field instead
        // of leaving the old value.
        applicant.fromValueMap({{"id", 1}, {"uid", "old"}, {"nickname", "old"}, {"kills", 5}});
        applicant.fromValueMap(c.map);
        EXPECT_EQ(applicant.getId(), c.id);
        EXPECT_EQ(applicant.getUserId(), c.uid);
        EXPECT_EQ(applicant.getHead(), c.head);
        EXPECT_EQ(applicant.getNickname(), c.nickname);
        EXPECT_EQ(applicant.getHeadlines(), c.headlines);
        EXPECT_EQ(applicant.getPower(), c.power);
        EXPECT_EQ(applicant.getKills(), c.kills);
    }
}

// The alliance id becomes text even when sent as the number 88, whereas the leader stays numeric.
TEST(AllianceBlackListTest, TheLeaderIsANumberAndAbsentKeysReadZeroOrEmpty) {
    AllianceBlackList entry;
    entry.fromValueMap({{"id", 5}, {"alliance_id", 88}, {"name", "Salt Court"}, {"short_name", "SC"},
                        {"leader", 1234}, {"leader_nickname", "Bo"}, {"banner1", 2}, {"banner2", 3}, {"banner3", 4}});
    EXPECT_EQ(entry.getId(), 5);
    EXPECT_EQ(entry.getAllianceId(), "88");
    EXPECT_EQ(entry.getName(), "Salt Court");
    EXPECT_EQ(entry.getShortName(), "SC");
    EXPECT_EQ(entry.getLeaderId(), 1234);
    EXPECT_EQ(entry.getLeaderName(), "Bo");
    EXPECT_EQ(entry.getFlagShape(), 2);
    EXPECT_EQ(entry.getFlagColor(), 3);
    EXPECT_EQ(entry.getFlagIcon(), 4);

    // The same record is read again with a single, wrongly typed key: the map under "leader" gives
    // 0, and the fields without a key lose their earlier values.
    entry.fromValueMap({{"leader", ValueMap{}}});
    EXPECT_EQ(entry.getId(), 0);
    EXPECT_EQ(entry.getAllianceId(), "");
    EXPECT_EQ(entry.getLeaderId(), 0);
    EXPECT_EQ(entry.getFlagShape(), 0) << "a blacklist entry's absent banner is 0";
}

// A comment decides whether it is the player's own by comparing its uid with the user's id, so the
// id must be set before a comment is read.
class AllianceCommentTest : public ::testing::Test {
protected:
    void SetUp() override { GameUser::getInstance()->setId("me"); }
};

TEST_F(AllianceCommentTest, EveryKeyedFieldIsReadAndTheSizesStay) {
    AllianceComment comment;
    // The sizes have no key in the server's map. Setting one before the read shows that
    // fromValueMap leaves it alone.
    comment.setMessageSize(engine::Size(30, 12));
    comment.fromValueMap({{"id", 7}, {"alliance_id", "a1"}, {"uid", "u2"}, {"head", 3}, {"banner1", 1}, {"banner2", 2},
                          {"banner3", 5}, {"nickname", "Cy"}, {"short_name", "IW"}, {"name", "Iron Wolves"},
                          {"content", "hello"}, {"translated_message", "bonjour"}, {"language", "en"},
                          {"translated_language", "fr"}, {"createtime", 1700000000}});
    EXPECT_EQ(comment.getId(), 7);
    EXPECT_EQ(comment.getAllianceId(), "a1");
    EXPECT_EQ(comment.getUserId(), "u2");
    EXPECT_EQ(comment.getHead(), 3);
    EXPECT_EQ(comment.getFlagShape(), 1);
    EXPECT_EQ(comment.getFlagColor(), 2);
    EXPECT_EQ(comment.getFlagIcon(), 5);
    EXPECT_EQ(comment.getNickname(), "Cy");
    EXPECT_EQ(comment.getAllianceShortName(), "IW");
    EXPECT_EQ(comment.getAllianceName(), "Iron Wolves");
    EXPECT_EQ(comment.getMessage(), "hello");
    EXPECT_EQ(comment.getTranslatedMessage(), "bonjour");
    EXPECT_EQ(comment.getLanguage(), "en");
    EXPECT_EQ(comment.getTranslatedLanguage(), "fr");
    EXPECT_EQ(comment.getCreateTime(), 1700000000);
    EXPECT_EQ(comment.getMessageSize(), engine::Size(30, 12));
    // Never set here, so it still has the default size after the read.
    EXPECT_EQ(comment.getTranslatedMessageSize(), engine::Size());

    // An empty map clears the keyed fields but not the size set by the caller; with no translated
    // text, the translation isn't shown either.
    comment.fromValueMap({});
    EXPECT_EQ(comment.getId(), 0);
    EXPECT_EQ(comment.getMessage(), "");
    EXPECT_EQ(comment.getTranslatedLanguage(), "");
    EXPECT_FALSE(comment.isTranslateShowing());
    EXPECT_EQ(comment.getMessageSize(), engine::Size(30, 12));
}

// Showing needs a translated text that isn't empty and a uid other than the player's. A missing
// uid differs from "me", so a comment without writer counts as somebody else's and shows its
// translation.
TEST_F(AllianceCommentTest, TheTranslationShowsOnlyForAnotherPlayersTranslatedComment) {
    struct Case {
        const char* name;
        ValueMap map;
        bool showing;
        bool self;
    };
    const std::vector<Case> cases = {
        {"another player, translated", {{"uid", "u2"}, {"translated_message", "bonjour"}}, true, false},
        {"the player's own, translated", {{"uid", "me"}, {"translated_message", "bonjour"}}, false, true},
        {"another player, no translation", {{"uid", "u2"}, {"translated_message", ""}}, false, false},
        {"no writer, translated", {{"translated_message", "bonjour"}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceComment comment;
        // Starts from the opposite of the expected flag, so the case passes only if the read
        // itself sets it.
        comment.setTranslateShowing(!c.showing);
        comment.fromValueMap(c.map);
        EXPECT_EQ(comment.isTranslateShowing(), c.showing);
        EXPECT_EQ(comment.isSelf(), c.self);
    }
}

// Builds one element of the "buff" list. The type is the key under which a comment stores the
// buff, and the id tells which of two same-typed buffs was kept.
Value buff(int id, int type) { return Value(ValueMap{{"id", id}, {"buff_type", type}}); }

TEST_F(AllianceCommentTest, BuffsAreReplacedOnlyByABuffListAndTheFirstOfATypeStays) {
    AllianceComment comment;
    // Type 3 comes twice, with ids 1 and 3, and the first one stays; the plain number 9 is no map
    // and is skipped. That leaves two entries, under types 3 and 5.
    comment.fromValueMap({{"buff", ValueVector{buff(1, 3), buff(2, 5), buff(3, 3), Value(9)}}});
    ASSERT_EQ(comment.getBuffs().size(), 2u);
    EXPECT_EQ(comment.getBuffs().at(3)->getId(), 1);
    EXPECT_EQ(comment.getBuffs().at(5)->getId(), 2);

    struct Case {
        const char* name;
        ValueMap map;
        std::size_t buffs;
    };
    // Buffs differ from the other keyed fields, which reset when their key is absent. Here a
    // missing key, a text or a map leaves the two stored buffs in place, and a real list replaces
    // them, so an empty list is the way to clear them.
    const std::vector<Case> cases = {
        {"no buff key keeps them", {{"uid", "u2"}}, 2},
        {"a buff text keeps them", {{"buff", "x"}}, 2},
        {"a buff map keeps them", {{"buff", ValueMap{{"buff_type", 1}}}}, 2},
        {"an empty buff list empties them", {{"buff", ValueVector{}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so an emptied buff map can't carry over into the next one.
        AllianceComment again;
        again.fromValueMap({{"buff", ValueVector{buff(1, 3), buff(2, 5)}}});
        again.fromValueMap(c.map);
        EXPECT_EQ(again.getBuffs().size(), c.buffs);
    }
}

// Builds one server page with its paging numbers. The list's key is a parameter because applicants
// come under a different key than blacklist entries and comments.
ValueMap page(int number, const char* key, ValueVector list) {
    return {{"per_page_limit", 20}, {"item_count", 41}, {"page", number}, {key, std::move(list)}};
}

TEST(AllianceBoardPagesTest, EachListReadsItsOwnKeyIntoItsOwnRecords) {
    AllianceApplicantPageData applicants;
    // The number 3 in the list is skipped, so the page ends up with one applicant.
    applicants.fromValueMap(page(1, "alliance_applicant", {Value(ValueMap{{"id", 4}, {"nickname", "Ann"}}), Value(3)}));
    // The same shape under the wrong key: page 2 is then not stored at all, not even as an empty
    // page.
    applicants.fromValueMap(page(2, "list", {Value(ValueMap{{"id", 5}})}));
    ASSERT_EQ(applicants.getPage(1).size(), 1u);
    EXPECT_EQ(applicants.getPage(1)[0]->getNickname(), "Ann");
    EXPECT_FALSE(applicants.hasPage(2)) << "applicants come under \"alliance_applicant\" only";
    // This is the item_count sent by the server, not the number of records held, which is 1.
    EXPECT_EQ(applicants.getTotalCount(), 41);

    AllianceBlackListPageData blacklist;
    // Page number 0 is stored like the others, so it can't serve as a mark for a missing page.
    blacklist.fromValueMap(page(0, "list", {Value(ValueMap{{"alliance_id", "a7"}, {"leader", 12}})}));
    blacklist.fromValueMap(page(1, "alliance_applicant", {Value(ValueMap{{"id", 5}})}));
    ASSERT_EQ(blacklist.getPage(0).size(), 1u);
    EXPECT_EQ(blacklist.getPage(0)[0]->getLeaderId(), 12);
    EXPECT_FALSE(blacklist.hasPage(1));

    AllianceCommentPageData comments;
    comments.fromValueMap(page(0, "list", {Value(ValueMap{{"id", 8}, {"content", "a"}})}));
    ASSERT_EQ(comments.getPage(0).size(), 1u);
    EXPECT_EQ(comments.getPage(0)[0]->getMessage(), "a");
    EXPECT_EQ(comments.getPerPageCount(), 20);
}

// Comment ids can repeat across pages, for instance when entries shift between two requests, so
// the search order decides which record is returned.
TEST(AllianceBoardPagesTest, ACommentIsFoundOnTheLowestPageAndAMissingIdIsNull) {
    AllianceCommentPageData comments;
    const auto comment = [](int id, const char* text) { return Value(ValueMap{{"id", id}, {"content", text}}); };
    // Page 4 is read before page 2, so picking the first page received would give "four-b" for id
    // 2. The lookup goes by page number and gives "two-b".
    comments.fromValueMap(page(4, "list", {comment(1, "four-a"), comment(2, "four-b")}));
    comments.fromValueMap(page(2, "list", {comment(3, "two"), comment(2, "two-b")}));
    ASSERT_NE(comments.getAllianceComment(2), nullptr);
    EXPECT_EQ(comments.getAllianceComment(2)->getMessage(), "two-b");
    // Id 1 is on page 4 alone, which shows that the search goes on past a page without a match.
    ASSERT_NE(comments.getAllianceComment(1), nullptr);
    EXPECT_EQ(comments.getAllianceComment(1)->getMessage(), "four-a");
    EXPECT_EQ(comments.getAllianceComment(99), nullptr);
    // Id 0 is what a record without an id reads as, yet an empty list still gives null for it.
    EXPECT_EQ(AllianceCommentPageData().getAllianceComment(0), nullptr);
}

}  // namespace
