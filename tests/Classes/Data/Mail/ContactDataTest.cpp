// The recipient picker's contacts: a contact read from a page, an alliance
// member or a lord's profile (kills and power keep 64 bits), and the pages of
// one contact type kept around the page last received.

#include "Data/Mail/ContactData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Flattens a contact into one line, so a single comparison covers every field and a failure prints
// the whole contact. The order is id/mail id, type, owner@server, name#head, alliance
// id/name/short name, kills and power; a blank contact gives "0/0 type 0 @0 #0 // kills 0 power
// 0".
std::string describe(const ContactData& c) {
    return std::to_string(c.getId()) + "/" + std::to_string(c.getMailId()) + " type " + std::to_string(c.getType()) +
           " " + c.getOwnerId() + "@" + std::to_string(c.getOwnerServerId()) + " " + c.getOwnerName() + "#" +
           std::to_string(c.getOwnerHead()) + " " + c.getOwnerAllianceId() + "/" + c.getOwnerAllianceName() + "/" +
           c.getOwnerAllianceShortName() + " kills " + std::to_string(c.getKills()) + " power " +
           std::to_string(c.getPower());
}

TEST(ContactDataTest, AContactMapReadsEveryKeyAndAbsentKeysReadEmpty) {
    struct Case {
        const char* what;
        ValueMap map;
        const char* expected;
    };
    // The first map carries type 9, yet the contact still says type 0: fromValueMap does not take
    // the type from the map. Numbers sent as text are converted, so "12" reads as 12.
    const Case cases[] = {
        {"every key",
         {{"id", 3},
          {"mail_id", 8},
          {"type", 9},
          {"target_uid", "lord-2"},
          {"target_sid", 4},
          {"nickname", "Kim"},
          {"head", 6},
          {"alliance_id", "a1"},
          {"alliance_name", "Wolves"},
          {"alliance_shortname", "WLF"},
          {"kills", 5000000000LL},
          {"power", 7000000000LL}},
         "3/8 type 0 lord-2@4 Kim#6 a1/Wolves/WLF kills 5000000000 power 7000000000"},
        {"nothing", {}, "0/0 type 0 @0 #0 // kills 0 power 0"},
        {"texts for numbers", {{"kills", "12"}, {"power", "34"}, {"head", "2"}},
         "0/0 type 0 @0 #2 // kills 12 power 34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContactData contact;
        // An id set beforehand shows that reading resets it: the cases without an "id" key must
        // end at 0, not 77.
        contact.setId(77);
        contact.fromValueMap(c.map);
        EXPECT_EQ(describe(contact), c.expected);
    }
}

TEST(ContactDataTest, AMemberAndALordBecomeContactsKeepingIdMailIdAndType) {
    // An AllianceMember is given no server here, so the contact takes the server of the current
    // user, which is the 12 after the @ in the expected text.
    GameUser::getInstance()->setServerId(12);
    AllianceData alliance;
    alliance.setId("a4");
    alliance.setName("Bears");
    alliance.setShortName("BRS");
    AllianceMember member;
    member.setId("lord-5");
    member.setHead(3);
    member.setNickname("Lee");
    member.setPower(2000000000);
    member.setKills(9000000000LL);
    // The result is a reference to an object that the function provides, so the setters below
    // change that object and not a copy.
    ContactData& fromMember = ContactData::getContactFromAllianceMember(alliance, member);
    fromMember.setId(1);
    fromMember.setMailId(2);
    fromMember.setType(3);
    // Filling again from the same member must leave the id, mail id and type just set, 1, 2 and 3,
    // as they are.
    ContactData::getContactFromAllianceMember(alliance, member);
    EXPECT_EQ(describe(fromMember), "1/2 type 3 lord-5@12 Lee#3 a4/Bears/BRS kills 9000000000 power 2000000000");

    LordInfo first;
    first.fromValueMap({{"target_id", "lord-8"}, {"nickname", "First"}});
    LordInfo second;
    // Kills come from inside "statistics" and power from the top level, both too large for 32
    // bits. With no world_server_id in the map, the server_id 6 is what appears after the @.
    second.fromValueMap({{"target_id", "lord-9"},
                         {"server_id", 6},
                         {"head", 2},
                         {"nickname", "Second"},
                         {"aid", "a8"},
                         {"alliance_name", "Owls"},
                         {"alliance_shortname", "OWL"},
                         {"power", 8000000000LL},
                         {"statistics", ValueMap{{"kills", 6000000000LL}}}});
    ContactData& a = ContactData::getContactFromLordInfo(first);
    ContactData& b = ContactData::getContactFromLordInfo(second);
    // Both calls return the same object, so the second lord has replaced the first. A caller that
    // needs a contact beyond the next call has to copy it.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(describe(b), "0/0 type 0 lord-9@6 Second#2 a8/Owls/OWL kills 6000000000 power 8000000000");
    // Members and lords fill separate objects, so building a contact from one leaves the other's
    // contact intact.
    EXPECT_NE(&a, &fromMember);
}

// Builds the answer for one page. Type, page, limit and total always overwrite what extra holds,
// but a list in extra is kept; without one, the page gets a single contact named after it, such as
// "p12".
ValueMap page(int page, ValueMap extra = {}) {
    extra["type"] = 2;
    extra["page"] = page;
    extra["per_page_limit"] = 10;
    extra["item_count"] = 95;
    if (!extra.count("list")) extra["list"] = ValueVector{Value(ValueMap{{"target_uid", "p" + std::to_string(page)}})};
    return extra;
}

// Gives the cached page numbers in iteration order, which the cases expect to be ascending.
std::vector<int> cached(const ContactPageData& pages) {
    std::vector<int> out;
    for (const auto& entry : pages.getPages()) out.push_back(entry.first);
    return out;
}

// Pages 1 to N received in order (each keeps the five on either side of
// it), then the answer of the case.
TEST(ContactDataTest, PagesAreKeptFiveAroundTheNewPageWhichIsReplaced) {
    struct Case {
        const char* what;
        int before;
        ValueMap answer;
        std::vector<int> kept;
        size_t onPage;
    };
    // After 1 to 20, pages 15 to 20 are held; page 12 keeps those up to 17 and adds itself, giving
    // 12, 15, 16, 17. A missing or wrong list drops the page itself, so page 6 vanishes from 5 to
    // 10, whereas a list with no maps in it still stores page 2, with no contacts. The lambda
    // erases "list" because page() fills one in by default.
    const Case cases[] = {
        {"page 12 after 1 to 20", 20, page(12), {12, 15, 16, 17}, 1},
        {"page 13 after 1 to 16", 16, page(13), {11, 12, 13, 14, 15, 16}, 1},
        {"page 2 after 1 to 10", 10, page(2), {2, 5, 6, 7}, 1},
        {"no list", 10, [] { ValueMap m = page(6); m.erase("list"); return m; }(), {5, 7, 8, 9, 10}, 0},
        {"list not a list", 10, page(6, {{"list", "x"}}), {5, 7, 8, 9, 10}, 0},
        {"only other elements", 3, page(2, {{"list", ValueVector{Value(4), Value("x")}}}), {1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContactPageData pages;
        for (int p = 1; p <= c.before; ++p) pages.fromValueMap(page(p));
        pages.fromValueMap(c.answer);
        EXPECT_EQ(cached(pages), c.kept);
        EXPECT_EQ(pages.getPage(pages.getCurrentPage()).size(), c.onPage);
        EXPECT_EQ(pages.getType(), 2);
        EXPECT_EQ(pages.getPerPageCount(), 10);
        EXPECT_EQ(pages.getTotalCount(), 95);
    }
}

TEST(ContactDataTest, EveryStoredContactTakesThePageSetsTypeAndUncachedPagesShareOneEmptyList) {
    ContactPageData pages;
    EXPECT_FALSE(pages.hasPage(0));
    // Comparing addresses shows that getPage returns a reference to one shared empty list for
    // pages it does not hold, instead of creating an entry for each number asked.
    EXPECT_EQ(&pages.getPage(0), &pages.getPage(9));
    EXPECT_TRUE(pages.getPage(0).empty());
    // Without a "page" key the list is stored as page 0. The contacts' own types, 0 and 5, give
    // way to the set's type 3, and the 7 between them is skipped without disturbing the order of
    // "a" and "b".
    pages.fromValueMap({{"type", 3},
                        {"list", ValueVector{Value(ValueMap{{"target_uid", "a"}, {"type", 0}}), Value(7),
                                             Value(ValueMap{{"target_uid", "b"}, {"type", 5}})}}});
    ASSERT_EQ(pages.getPage(0).size(), 2u);
    for (const auto& contact : pages.getPage(0)) EXPECT_EQ(contact->getType(), 3);
    EXPECT_EQ(pages.getPage(0)[0]->getOwnerId(), "a");
    EXPECT_EQ(pages.getPage(0)[1]->getOwnerId(), "b");
    // The returned map belongs to the caller, so the unique_ptr deletes it.
    std::unique_ptr<ValueMap> empty(pages.toValueMap());
    EXPECT_TRUE(empty->empty());
}

}  // namespace
