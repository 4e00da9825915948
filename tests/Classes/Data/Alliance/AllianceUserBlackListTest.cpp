// The alliance's user blacklist entries and the starred shop items read from
// their wire form, and the blacklist's page list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Alliance/AllianceUserBlackList.h"
#include "Data/Alliance/FavoriteAllianceItem.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(AllianceUserBlackListTest, EntriesFromTheirKeysWithDefaults) {
    struct Case {
        const char* name;
        ValueMap map;
        int id, serverId, head;
        std::string userId, nickname, allianceId, shortName;
        int64_t power;
    };
    // Numbers and texts convert both ways: "5" becomes id 5, and user id 77 becomes "77". A map or
    // a list has no such reading and gives 0 or an empty text.
    const Case cases[] = {
        {"full",
         {{"id", 4}, {"user_id", "u1"}, {"server_id", 12}, {"nickname", "Ann"}, {"alliance_id", "a2"},
          {"alliance_shortname", "ABC"}, {"head", 3}, {"power", Value(9000000000LL)}},
         4, 12, 3, "u1", "Ann", "a2", "ABC", 9000000000LL},
        {"only the user id", {{"user_id", "u1"}}, 0, 0, 0, "u1", "", "", "", 0},
        {"numbers as texts and texts as numbers",
         {{"id", "5"}, {"user_id", 77}, {"server_id", "3"}, {"power", "9000000001"}, {"alliance_shortname", 12}},
         5, 3, 0, "77", "", "", "12", 9000000001LL},
        {"containers", {{"id", ValueMap{}}, {"nickname", ValueVector{}}, {"power", ValueMap{}}}, 0, 0, 0, "", "", "",
         "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceUserBlackList entry;
        // The entry is filled beforehand, so a field whose key is missing from the case must fall
        // back to its default. With only the user id sent, the id goes from 1 to 0 and "old" is
        // gone.
        entry.fromValueMap({{"id", 1}, {"nickname", "old"}, {"head", 1}, {"power", 1}});
        entry.fromValueMap(c.map);
        EXPECT_EQ(entry.getId(), c.id);
        EXPECT_EQ(entry.getServerId(), c.serverId);
        EXPECT_EQ(entry.getHead(), c.head);
        EXPECT_EQ(entry.getUserId(), c.userId);
        EXPECT_EQ(entry.getNickname(), c.nickname);
        EXPECT_EQ(entry.getAllianceId(), c.allianceId);
        EXPECT_EQ(entry.getAllianceShortName(), c.shortName);
        EXPECT_EQ(entry.getPower(), c.power);
    }
}

TEST(FavoriteAllianceItemTest, TheNicknamesChangeOnlyWhenTheirKeyIsThere) {
    struct Step {
        ValueMap map;
        int itemId;
        std::vector<std::string> members;
    };
    // One item read again and again: each step's result follows the last.
    const Step steps[] = {
        {{{"item_id", 3001}, {"subscribe_nickname", ValueVector{}}}, 3001, {}},
        {{{"item_id", 3001}}, 3001, {}},
        {{{"item_id", "3001"}, {"subscribe_nickname", ValueVector{Value("Bo"), Value("Ann")}}}, 3001, {"Bo", "Ann"}},
        {{}, 0, {"Bo", "Ann"}},
        {{{"item_id", 3001}, {"subscribe_nickname", ValueVector{Value(42), Value("Cy")}}}, 3001, {"42", "Cy"}},
        {{{"item_id", 3001}, {"subscribe_nickname", "Ann"}}, 3001, {}},
        {{{"item_id", 3001}, {"subscribe_nickname", ValueVector{Value("Ann")}}}, 3001, {"Ann"}},
        {{{"item_id", 3001}, {"subscribe_nickname", ValueMap{{"0", "Bo"}}}}, 3001, {}},
    };
    // The item lives outside the loop, so a step without nicknames shows what the previous step
    // left behind.
    FavoriteAllianceItem item;
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(index++);
        item.fromValueMap(s.map);
        // The item id has no such memory: the empty map sets it to 0 while Bo and Ann stay.
        EXPECT_EQ(item.getItemId(), s.itemId);
        // A key that is present but holds a text or a map clears the names, whereas a missing key
        // keeps them. Inside a list, the number 42 is taken as the name "42".
        EXPECT_EQ(item.getSubscribeMembers(), s.members);
    }
    // The item holds id 3001 at this point and still writes out nothing, so toValueMap() cannot be
    // used to copy or store one.
    EXPECT_TRUE(item.toValueMap().empty());
}

}  // namespace
