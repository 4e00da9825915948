// The alliance's messages, the player's own applications and the invitations
// he received: records read from the server's maps, and their paged lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMessage.h"
#include "Data/Alliance/AllianceMyApplicationData.h"
#include "Data/Alliance/AllianceMyInvitationData.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Joins the five fields for one comparison. The user id is a number in this record, so it goes
// through to_string, and a missing one shows as 0 instead of empty text.
std::string dump(const AllianceMessage& m) {
    return std::to_string(m.getId()) + "|" + std::to_string(m.getUserId()) + "|" + std::to_string(m.getType()) + "|" +
           m.getNickname() + "|" + std::to_string(m.getUpdateTime());
}

TEST(AllianceMessageApplicationTest, AMessageReadsEveryKeyAndTakesTheDefaultForMissingOrWronglyTypedOnes) {
    const ValueMap full{{"id", Value(4)}, {"uid", Value(1001)}, {"type", Value(2)}, {"nickname", Value("Ann")},
                        {"updatetime", Value(int64_t{1'700'000'000'000})}};
    // The text time ends in 1 while the full map's ends in 0, so the expected value can only come
    // from the second reading. Both are too wide for 32 bits.
    const struct {
        const char* what;
        ValueMap map;
        std::string expected;
    } cases[] = {
        {"every key", full, "4|1001|2|Ann|1700000000000"},
        {"no nickname and no update time", {{"id", Value(4)}}, "4|0|0||0"},
        {"numbers as text", {{"uid", Value("77")}, {"updatetime", Value("1700000000001")}}, "0|77|0||1700000000001"},
        {"wrongly typed keys", {{"nickname", Value(ValueMap{})}, {"type", Value(ValueVector{})}}, "0|0|0||0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceMessage message;
        // Gives every field a value other than its default, which the short maps then have to
        // replace.
        message.fromValueMap(full);
        message.fromValueMap(c.map);
        EXPECT_EQ(dump(message), c.expected);
        EXPECT_TRUE(message.toValueMap().empty());
    }
}

TEST(AllianceMessageApplicationTest, ApplicationsAndInvitationsReadTheirIdAndTheAllianceFromOneMap) {
    // One flat map serves three readers. The application takes "applicant_id", the invitation
    // takes "letter_id", and the alliance inside each takes the rest. The key "id" is therefore
    // the alliance's id, not the id of the application or invitation.
    const ValueMap element{{"applicant_id", Value(55)}, {"letter_id", Value(66)}, {"id", Value("a7")},
                           {"name", Value("Iron Wolves")}, {"member", Value(12)}};
    AllianceMyApplicationData application;
    // The pointer is checked with ASSERT because the lines after it dereference it; a failed
    // EXPECT would let the test run on into a null pointer.
    ASSERT_NE(application.allianceData, nullptr) << "a new record holds an empty alliance";
    EXPECT_EQ(application.allianceData->getId(), "");
    application.fromValueMap(element);
    EXPECT_EQ(application.getApplicantId(), 55);
    EXPECT_EQ(application.allianceData->getId(), "a7");
    EXPECT_EQ(application.allianceData->getName(), "Iron Wolves");
    EXPECT_EQ(application.allianceData->getMember(), 12);

    AllianceMyInvitationData invitation;
    ASSERT_NE(invitation.allianceData, nullptr);
    invitation.fromValueMap(element);
    EXPECT_EQ(invitation.getLetterId(), 66);
    EXPECT_EQ(invitation.allianceData->getId(), "a7");

    // The first map names another alliance but no record id, the second has record ids of the
    // wrong type and no alliance key. Neither carries a name, so "Iron Wolves" must be gone after
    // both.
    const struct {
        const char* what;
        ValueMap map;
    } lacking[] = {
        {"no id", {{"id", Value("a8")}}},
        {"wrongly typed ids", {{"applicant_id", Value(ValueMap{})}, {"letter_id", Value(ValueVector{})}}},
    };
    for (const auto& c : lacking) {
        SCOPED_TRACE(c.what);
        // Both records are filled again in each round, so that the ids 55 and 66 and the
        // alliance's name are there to be replaced.
        application.fromValueMap(element);
        invitation.fromValueMap(element);
        application.fromValueMap(c.map);
        invitation.fromValueMap(c.map);
        EXPECT_EQ(application.getApplicantId(), 0);
        EXPECT_EQ(invitation.getLetterId(), 0);
        EXPECT_EQ(application.allianceData->getName(), "") << "the alliance is read again as well";
    }
}

// A page of the player's applications or invitations: one element per
// alliance id, each with its own application and letter id.
ValueMap alliancePage(int page, std::vector<std::pair<const char*, int>> elements) {
    ValueVector list;
    for (const auto& [alliance, id] : elements) {
        // The same number is stored under both id keys, which lets one page feed either of the two
        // list types.
        list.push_back(Value(ValueMap{{"id", Value(alliance)}, {"applicant_id", Value(id)}, {"letter_id", Value(id)}}));
    }
    // The total of 30 is deliberately independent of the list's length, so a total computed from
    // the held records would be noticed.
    return {{"page", Value(page)}, {"item_count", Value(30)}, {"list", Value(list)}};
}

// Writes each held page as its number and a colon, then the alliance ids with a space after each.
// A page that is held but empty leaves only its number, so "1:2:a2 a1 " means page 1 is empty and
// page 2 has two records.
template <class Pages>
std::string held(const Pages& pages) {
    std::string out;
    for (const auto& [page, list] : pages.getPages()) {
        out += std::to_string(page) + ":";
        for (const auto& record : list) out += record->allianceData->getId() + " ";
    }
    return out;
}

template <class Pages>
class AllianceMyPagesTest : public ::testing::Test {
protected:
    // Reading application pages also registers the applications in the shared AllianceDataManager,
    // so the entries would otherwise outlive the test.
    void TearDown() override { AllianceDataManager::getInstance()->resetAllData(); }
};
using MyPages = ::testing::Types<AllianceMyApplicationPageData, AllianceMyInvitationPageData>;
// Each TYPED_TEST below runs once per type in the list, with TypeParam standing for the page type.
// Both types must therefore offer the same calls.
TYPED_TEST_SUITE(AllianceMyPagesTest, MyPages);

TYPED_TEST(AllianceMyPagesTest, RemovingAnAllianceTakesOutItsFirstHeldRecordOnly) {
    using Records = std::vector<std::pair<const char*, int>>;
    // The search goes through the pages in order and stops at the first match. With a1, a2, a1 on
    // page 1, the result is a2, a1; with a1 on both pages, only page 1 loses its record. An
    // unknown id changes nothing.
    const struct {
        const char* what;
        Records page1;
        Records page2;
        const char* alliance;
        std::string expected;
    } cases[] = {
        {"held twice on one page", {{"a1", 1}, {"a2", 2}, {"a1", 3}}, {{"a3", 4}}, "a1", "1:a2 a1 2:a3 "},
        {"held on two pages", {{"a1", 1}}, {{"a2", 2}, {"a1", 3}}, "a1", "1:2:a2 a1 "},
        {"held nowhere", {{"a1", 1}}, {{"a2", 2}}, "a9", "1:a1 2:a2 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam pages;
        pages.fromValueMap(alliancePage(1, c.page1));
        pages.fromValueMap(alliancePage(2, c.page2));
        pages.removeAlliance(c.alliance);
        EXPECT_EQ(held(pages), c.expected) << "a page left empty stays held";
        // Removing a record does not lower the total; it stays what the last answer said.
        EXPECT_EQ(pages.getTotalCount(), 30);
    }
}

TEST(AllianceMyApplicationPageDataTest, EveryApplicationReadIsRegisteredAndARegisteredOneKeepsItsId) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    store->resetAllData();
    // This entry exists before the page is read. The page brings a2 with the id 12, and the 900
    // must win.
    store->addMyApplicant("a2", 900);
    AllianceMyApplicationPageData pages;
    ValueVector list;
    // Four elements name three alliances. The ids 11 and 13 compete for a1 and the first one read
    // stays, by the same rule that protects the entry for a2. This is why the registry ends with
    // three entries.
    for (const ValueMap& element : std::vector<ValueMap>{
             {{"id", Value("a1")}, {"applicant_id", Value(11)}},
             {{"id", Value("a2")}, {"applicant_id", Value(12)}},
             {{"id", Value("a3")}},
             {{"id", Value("a1")}, {"applicant_id", Value(13)}},
         }) {
        list.push_back(Value(element));
    }
    pages.fromValueMap({{"page", Value(0)}, {"list", Value(list)}});
    const auto& registry = store->getMyApplicants();
    ASSERT_EQ(registry.size(), 3u);
    EXPECT_EQ(registry.at("a1").id, 11) << "the first application to an alliance on the page";
    EXPECT_EQ(registry.at("a2").id, 900) << "an entry held already stays";
    EXPECT_EQ(registry.at("a3").id, 0) << "no \"applicant_id\": 0 is registered";

    // Removal goes by alliance id, the key of the registry, not by the application's own id.
    store->removeAllianceMyApplication("a1");
    EXPECT_EQ(store->getMyApplicants().count("a1"), 0u);
    store->resetAllData();
}

}  // namespace
