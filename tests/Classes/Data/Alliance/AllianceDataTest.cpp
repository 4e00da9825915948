// An alliance record read from the server's map: every field set on every
// read, the rank titles' default, the 64-bit totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceData.h"
#include "platform/FileUtils.h"
#include "base/Value.h"

namespace {

using engine::Value;

// A reading is a full replacement: a key missing from the map sets its field to the default and
// does not keep the old value. The defaults of a new record and those of a reading are not the
// same, as the flag shows.
TEST(AllianceDataTest, ANewRecordHasFlagOneAndAReadSetsEveryField) {
    AllianceData alliance;
    EXPECT_EQ(alliance.getFlagShape(), 1);
    EXPECT_EQ(alliance.getFlagColor(), 1);
    EXPECT_EQ(alliance.getRank3Name(), "");

    // The id and the leader come as numbers and are held as text. The kills, 5,000,000,000, are
    // above the 32-bit limit of 2,147,483,647, so a narrower field would cut them.
    alliance.fromValueMap({{"id", Value(42)}, {"name", Value("Iron Wolves")}, {"kills", Value(int64_t{5'000'000'000})},
                           {"is_open", Value(1)}, {"leader", Value(1234)}, {"rank_3_name", Value("")},
                           {"modify_short_n", Value(1)}});
    EXPECT_EQ(alliance.getId(), "42");
    EXPECT_EQ(alliance.getLeader(), "1234");
    EXPECT_EQ(alliance.getKills(), int64_t{5'000'000'000});
    EXPECT_EQ(alliance.getIsOpen(), 1);
    EXPECT_EQ(alliance.getHasModifyShortName(), 1);
    EXPECT_EQ(alliance.getFlagShape(), 0) << "an absent banner is 0, not the new record's 1";
    EXPECT_EQ(alliance.getRank3Name(), "") << "present and empty stays empty";
    // This title's key is missing, so it takes the default, whereas the empty rank 3 title above
    // was sent and is kept.
    EXPECT_EQ(alliance.getRank2Name(), AllianceData::defaultRankName(2));

    // Only the name is sent, so the id, the kills and the open flag fall back. The rank 3 title,
    // kept empty before, is now absent and takes its default.
    alliance.fromValueMap({{"name", Value("Salt Court")}});
    EXPECT_EQ(alliance.getId(), "");
    EXPECT_EQ(alliance.getKills(), 0);
    EXPECT_EQ(alliance.getIsOpen(), 0);
    EXPECT_EQ(alliance.getRank3Name(), AllianceData::defaultRankName(3));
}

// The server's types are not relied on: text and numbers convert both ways, and what cannot be
// converted becomes 0 or an empty text without failing the reading.
TEST(AllianceDataTest, WronglyTypedKeysReadAsTheValueMapConvertsThem) {
    struct Case {
        const char* name;
        engine::ValueMap map;
        std::string id;
        int32_t member;
        int64_t power;
        std::string slogan;
    };
    // The power of 6,000,000,000 sent as text checks that the conversion itself is 64-bit and not
    // only the field. A list holding 1 gives 0, so containers are not looked into.
    const std::vector<Case> cases = {
        {"numbers as text", {{"id", Value("7")}, {"member", Value("12")}, {"power", Value("6000000000")}}, "7", 12,
         int64_t{6'000'000'000}, ""},
        {"text as a number", {{"id", Value(7)}, {"slogan", Value(3)}}, "7", 0, 0, "3"},
        {"containers in place of scalars",
         {{"id", Value(engine::ValueMap{})}, {"member", Value(engine::ValueVector{Value(1)})},
          {"power", Value(engine::ValueMap{{"a", Value(1)}})}},
         "", 0, 0, ""},
        {"a text that is no number", {{"member", Value("many")}, {"power", Value("x")}}, "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceData alliance;
        alliance.fromValueMap(c.map);
        EXPECT_EQ(alliance.getId(), c.id);
        EXPECT_EQ(alliance.getMember(), c.member);
        EXPECT_EQ(alliance.getPower(), c.power);
        EXPECT_EQ(alliance.getSlogan(), c.slogan);
    }
}

// Default titles come from the language table and not from fixed words, so the test builds its
// expectation from the table's own text.
TEST(AllianceDataTest, AnAbsentRankTitleIsTheRankTextWithItsNumber) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + "alliance_rank_test.properties";
    // A fatal check, since without the file there would be nothing to load for the lines below.
    ASSERT_TRUE(files.writeStringToFile("120051=Grade {0}\n", path));
    LanguageConfig::getInstance()->loadPath(path);
    // Whichever text of the key was loaded first, with the rank in its place.
    const std::string text = LanguageConfig::getInstance()->getString("120051");
    const std::size_t slot = text.find("{0}");
    ASSERT_NE(slot, std::string::npos) << text;
    AllianceData alliance;
    // An empty map leaves out all five titles, so each one has to come from the default.
    alliance.fromValueMap({});
    const std::vector<std::string> titles = {alliance.getRank1Name(), alliance.getRank2Name(), alliance.getRank3Name(),
                                             alliance.getRank4Name(), alliance.getRank5Name()};
    for (int rank = 1; rank <= 5; ++rank) {
        SCOPED_TRACE(rank);
        const std::string& title = titles[rank - 1];
        // The 3 is the length of "{0}". With "Grade {0}" the slot is at 6, so rank 2 gives "Grade
        // " + "2" + "", which is "Grade 2".
        EXPECT_EQ(title, text.substr(0, slot) + std::to_string(rank) + text.substr(slot + 3));
    }
}

}  // namespace
