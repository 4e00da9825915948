// The alliance's help requests: the record with its queue content by queue
// type, and the paged list with the player's help contribution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Data/Alliance/AllianceHelpData.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Counts captured lines, not occurrences: a line that holds the part twice still adds one. The
// tests compare the result with 0 or 1 to tell a silent getter from one that logged.
std::size_t linesWith(const LogCapture& log, const std::string& part) {
    const std::vector<std::string> lines = log.lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Flattens the nine scalar fields into one string, so a single comparison covers them and a
// failure shows the whole record. An empty text leaves two bars side by side, as in
// "0||0||0|0|0/0|0". The queue content is not part of the string and has tests of its own.
std::string dump(const AllianceHelpData& h) {
    return std::to_string(h.getId()) + "|" + h.getUserId() + "|" + std::to_string(h.getHead()) + "|" +
           h.getNickname() + "|" + std::to_string(h.getQueueType()) + "|" + std::to_string(h.getQueueId()) + "|" +
           std::to_string(h.getHelp()) + "/" + std::to_string(h.getHelpMax()) + "|" + std::to_string(h.getPrivilege());
}

TEST(AllianceHelpDataTest, ARequestReadsEveryKeyAndTakesTheDefaultForMissingOrWronglyTypedOnes) {
    // No value here equals a default, so a field that a later reading skips stands out in the
    // dump.
    const ValueMap full{{"id", Value(31)},        {"uid", Value("u2")},     {"head", Value(4)},
                        {"nickname", Value("Cy")}, {"queue_type", Value(1)}, {"queue_id", Value(8)},
                        {"help", Value(2)},        {"help_max", Value(5)},  {"privilege", Value(3)}};
    // Conversion runs both ways between text and number: "12" gives the id 12, and the number 77
    // gives the user id "77". A list or a map has no scalar form and ends as 0 or as empty text,
    // just like a missing key.
    const struct {
        const char* what;
        ValueMap map;
        std::string expected;
    } cases[] = {
        {"every key", full, "31|u2|4|Cy|1|8|2/5|3"},
        {"no key", {}, "0||0||0|0|0/0|0"},
        {"numbers as text, a numeric user id", {{"id", Value("12")}, {"uid", Value(77)}, {"help_max", Value("9")}},
         "12|77|0||0|0|0/9|0"},
        {"lists and maps where scalars belong",
         {{"id", Value(ValueVector{Value(1)})}, {"nickname", Value(ValueMap{})}, {"help", Value(ValueMap{})}},
         "0||0||0|0|0/0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceHelpData help;
        // The full map goes in first so that the second reading has something to overwrite. On a
        // fresh record, a field left untouched would look the same as one set to its default.
        help.fromValueMap(full);
        help.fromValueMap(c.map);
        EXPECT_EQ(dump(help), c.expected);
    }
}

// What counts is whether the key is there, not whether its value can be used. Without the key the
// earlier content survives; with an unusable value the earlier content is dropped and nothing
// takes its place.
TEST(AllianceHelpDataTest, TheQueueContentIsReplacedOnlyWhenItsKeyIsPresent) {
    AllianceHelpData help;
    // The content travels as JSON text inside an ordinary string value, not as a nested map.
    help.fromValueMap({{"id", Value(1)}, {"queue_type", Value(1)},
                       {"queue_content", Value(R"({"building_id":1001,"building_lv":7})")}});
    EXPECT_EQ(help.getBuildingQueueContent().buildingId, 1001);
    EXPECT_EQ(help.getBuildingQueueContent().buildingLevel, 7);

    // The type is sent again because it is a scalar like the id: left out, it would fall back to 0
    // and no longer match the building getter used below.
    help.fromValueMap({{"queue_type", Value(1)}});
    EXPECT_EQ(help.getId(), 0);
    EXPECT_EQ(help.getBuildingQueueContent().buildingId, 1001) << "no \"queue_content\": the content stays";

    // The content can fail at different stages: the text does not parse, it parses to something
    // other than an object, or the value is not JSON text at all. The outcome is the same empty
    // content.
    const struct {
        const char* what;
        Value content;
    } unreadable[] = {
        {"not JSON", Value("{building_id:")},
        {"a JSON array", Value("[1,2]")},
        {"a number", Value(5)},
        {"a map instead of text", Value(ValueMap{{"building_id", Value(3)}})},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.what);
        // Readable content is put back in every round. Without this step the second and later
        // cases would start from content that is already empty and would prove nothing.
        help.fromValueMap({{"queue_type", Value(1)}, {"queue_content", Value(R"({"building_id":1001})")}});
        help.fromValueMap({{"queue_type", Value(1)}, {"queue_content", c.content}});
        EXPECT_TRUE(help.getQueueContent().empty()) << "unreadable content leaves none";
        EXPECT_EQ(help.getBuildingQueueContent().buildingId, 0);
    }
}

TEST(AllianceHelpDataTest, EachContentGetterReadsTheKeysOfItsQueueType) {
    // The third type-2 row and the text "205" cover the edges: an id sent as text is read as a
    // number, and a missing level gives 0 while the id beside it is still read.
    const struct {
        int type;
        const char* json;
        std::pair<int, int> expected;
        // The getters return different structs, so each row brings a function that reduces its
        // struct to a pair of id and second value. The lambdas capture nothing, which is what lets
        // them convert to a plain function pointer.
        std::pair<int, int> (*read)(const AllianceHelpData&);
    } cases[] = {
        {1, R"({"building_id":1001,"building_lv":7})", {1001, 7},
         [](const AllianceHelpData& h) {
             const auto c = h.getBuildingQueueContent();
             return std::pair{c.buildingId, c.buildingLevel};
         }},
        {2, R"({"tech_id":"205","tech_lv":3})", {205, 3},
         [](const AllianceHelpData& h) {
             const auto c = h.getResearchQueueContent();
             return std::pair{c.techId, c.techLevel};
         }},
        {6, R"({"equipment_id":4401,"equipment_quality":5})", {4401, 5},
         [](const AllianceHelpData& h) {
             const auto c = h.getEquipmentForgeQueueContent();
             return std::pair{c.equipmentId, c.quality};
         }},
        {2, R"({"tech_id":205})", {205, 0},
         [](const AllianceHelpData& h) {
             const auto c = h.getResearchQueueContent();
             return std::pair{c.techId, c.techLevel};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        AllianceHelpData help;
        help.fromValueMap({{"queue_type", Value(c.type)}, {"queue_content", Value(c.json)}});
        // The capture is created after the reading, directly before the getter, so the count below
        // is about the getter call.
        LogCapture log;
        EXPECT_EQ(c.read(help), c.expected);
        EXPECT_EQ(linesWith(log, "function:"), 0u) << "the matching type logs nothing";
    }
}

TEST(AllianceHelpDataTest, TheHospitalContentGivesOneItemPerSoldierKindInTheMapsOrder) {
    AllianceHelpData help;
    help.fromValueMap({{"queue_type", Value(4)},
                       {"queue_content", Value(R"({"10001":20,"10002":"5","guards":3})")}});
    const AllianceHelpData::HospitalQueueContent content = help.getHospitalQueueContent();
    // The expected list is built by walking the record's own content map, so the test does not
    // assume in which order the map gives its keys.
    std::vector<std::pair<int, int>> inMapOrder;
    // The key "guards" is mapped to 0 by hand because std::stoi throws on text that does not begin
    // with a number.
    for (const auto& [key, value] : help.getQueueContent())
        inMapOrder.emplace_back(key == "guards" ? 0 : std::stoi(key), value.asInt());
    std::vector<std::pair<int, int>> items;
    int soldiers = 0;
    for (const auto& item : content.items) {
        items.emplace_back(item.soldierId, item.count);
        soldiers += item.count;
    }
    EXPECT_EQ(items, inMapOrder);
    // Sorting comes only after the order has been compared. It makes the fixed list below valid
    // whatever order the map used.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{0, 3}, {10001, 20}, {10002, 5}}))
        << "a key that is no number gives soldier id 0";
    // The counts add up as 20 + 5 + 3, so the text "5" and the entry without a soldier id both
    // contribute.
    EXPECT_EQ(soldiers, 28);
}

// The record says type 2 but holds building content. The type check only reports: the getter logs
// one line with its own name and then reads the keys as usual.
TEST(AllianceHelpDataTest, AGetterOfAnotherQueueTypeLogsTheAssertionAndStillReads) {
    AllianceHelpData help;
    help.fromValueMap({{"queue_type", Value(2)}, {"queue_content", Value(R"({"building_id":9})")}});
    LogCapture log;
    EXPECT_EQ(help.getBuildingQueueContent().buildingId, 9);
    EXPECT_EQ(linesWith(log, "getBuildingQueueContent"), 1u);
    // The hospital getter makes an item from whatever key it meets, so the single key
    // "building_id" becomes one item here.
    EXPECT_TRUE(help.getHospitalQueueContent().items.size() == 1);
    EXPECT_EQ(linesWith(log, "getHospitalQueueContent"), 1u);
}

TEST(AllianceHelpDataTest, TheRecordHoldsTheContentItIsGivenAndGivesAnEmptyMap) {
    AllianceHelpData help;
    EXPECT_TRUE(help.getQueueContent().empty());
    // The setter takes a finished map, so no JSON text is involved on this path. The type is set
    // after the content, and the getter still finds both.
    help.setQueueContent({{"building_id", Value(5)}});
    help.setQueueType(1);
    EXPECT_EQ(help.getBuildingQueueContent().buildingId, 5);
    EXPECT_TRUE(help.toValueMap().empty());
}

// Builds one list element with the owner and the two counts that decide whether help is left. Keys
// not given here take their defaults when the element is read.
ValueMap request(int id, const char* uid, int help, int helpMax) {
    return {{"id", Value(id)}, {"uid", Value(uid)}, {"help", Value(help)}, {"help_max", Value(helpMax)}};
}

TEST(AllianceHelpPageDataTest, TheContributionCountersAreReadOnEveryAnswer) {
    AllianceHelpPageData help;
    // There is no "page" key, yet the list is found on page 0 below. The two times are in the
    // range that needs 64 bits.
    help.fromValueMap({{"contribution", Value(30)}, {"contribution_max", Value("100")},
                       {"contribution_start", Value(int64_t{1'700'000'000'000})},
                       {"contribution_count_down", Value(int64_t{1'700'086'400'000})},
                       {"list", Value(ValueVector{Value(request(1, "u2", 0, 5))})}});
    EXPECT_EQ(help.getContribution(), 30);
    EXPECT_EQ(help.getContributionMax(), 100);
    EXPECT_EQ(help.getContributionStart(), int64_t{1'700'000'000'000});
    EXPECT_EQ(help.getContributionCountdown(), int64_t{1'700'086'400'000});
    EXPECT_EQ(help.getPage(0).size(), 1u);

    // This answer has no list. The counters are read all the same, with 0 for the wrongly typed
    // one and for the two missing times, and page 0, held until now, is no longer there.
    help.fromValueMap({{"contribution", Value(ValueMap{})}, {"contribution_max", Value(100)}});
    EXPECT_EQ(help.getContribution(), 0);
    EXPECT_EQ(help.getContributionMax(), 100);
    EXPECT_EQ(help.getContributionStart(), 0);
    EXPECT_EQ(help.getContributionCountdown(), 0);
    EXPECT_FALSE(help.hasPage(0));
    EXPECT_TRUE(help.toValueMap().empty());
}

TEST(AllianceHelpPageDataTest, HelpIsLeftForARequestOfAnotherMemberBelowItsMaximumOnAHeldPage) {
    GameUser::getInstance()->resetAllData();
    // The player's id has to be known before hasHelp is asked, since it decides which requests are
    // his own. GameUser is shared by all tests, hence the reset before and after.
    GameUser::getInstance()->setId("me");
    // A request counts when its owner is not "me" and its help is below its maximum: 2 of 5
    // counts, while 5 of 5, 6 of 5 and 0 of 0 do not. One such request on any held page is enough,
    // as the one on page 1 shows.
    const struct {
        const char* what;
        std::vector<std::vector<ValueMap>> pages;  // pages 0, 1, ...
        bool hasHelp;
    } cases[] = {
        {"no request", {}, false},
        {"only the player's own", {{request(1, "me", 0, 5)}}, false},
        {"every other one full or above", {{request(1, "me", 0, 5), request(2, "u2", 5, 5)}, {request(3, "u3", 6, 5)}},
         false},
        {"another member's at 2 of 5", {{request(1, "me", 0, 5), request(2, "u2", 5, 5)}, {request(3, "u3", 2, 5)}},
         true},
        {"a request without a maximum", {{request(1, "u2", 0, 0)}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceHelpPageData help;
        int page = 0;
        for (const auto& requests : c.pages) {
            ValueVector list(requests.begin(), requests.end());
            // The pages are numbered from 0 in the order of the row. A row without pages reads
            // nothing, so it asks a fresh object.
            help.fromValueMap({{"page", Value(page++)}, {"list", Value(list)}});
        }
        EXPECT_EQ(help.hasHelp(), c.hasHelp);
    }

    AllianceHelpPageData help;
    help.fromValueMap({{"page", Value(0)}, {"list", Value(ValueVector{Value(request(3, "u3", 2, 5))})}});
    // Page 0 alone would give help, with u3 at 2 of 5. Reading page 6 drops it and leaves only the
    // player's own request, so the answer turns to false.
    help.fromValueMap({{"page", Value(6)}, {"list", Value(ValueVector{Value(request(1, "me", 0, 5))})}});
    EXPECT_FALSE(help.hasPage(0));
    EXPECT_FALSE(help.hasHelp()) << "a request on a dropped page does not count";
    GameUser::getInstance()->resetAllData();
}

}  // namespace
