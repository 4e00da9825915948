/*
 * Checks the description record of an arm: reading a row, building the sentences that list what it
 * is strong and weak against, and finding it by id. The sentences depend on the texts held by the
 * LanguageConfig singleton, which the fixture fills from a properties file. As with the arm
 * records, a bulk load fills a map of the caller, while ConfigManager keeps the records it looks
 * up and gives out the same pointer again.
 */
#include <gtest/gtest.h>

#include <string>

#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "platform/FileUtils.h"

namespace {

class ArmDescTest : public ::testing::Test {
protected:
    // Writes the texts to a file of its own name in the writable folder, since the texts are
    // loaded by path.
    static void loadTexts(const std::string& text) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "arm_desc_test.properties";
        ASSERT_TRUE(files.writeStringToFile(text, path));
        LanguageConfig::getInstance()->loadPath(path);
    }
};

}  // namespace

// The bonuses are whole numbers read from the start of the text: "2x" gives 2 and "abc" gives 0.
// The name getters return the keys as they stand in the row, not their language texts.
TEST_F(ArmDescTest, RowFillsEveryFieldAndMissingOnesTakeDefaults) {
    ArmDesc desc;
    desc.fromValueMap({{"id", "2001"},
                       {"name", "900103"},
                       {"icon", "soldier_ranged_1"},
                       {"attack_up", "4"},
                       {"defense_up", "2x"},
                       {"health_up", "-1"},
                       {"speed_up", "abc"},
                       {"strong", "900105"},
                       {"weak", "900101|900107"},
                       {"name_type", "900001"}});
    EXPECT_EQ(desc.getId(), 2001);
    EXPECT_EQ(desc.getName(), "900103");
    EXPECT_EQ(desc.getIcon(), "soldier_ranged_1");
    EXPECT_EQ(desc.getAttackUp(), 4);
    EXPECT_EQ(desc.getDefenseUp(), 2);
    EXPECT_EQ(desc.getHealthUp(), -1);
    EXPECT_EQ(desc.getSpeedUp(), 0);
    EXPECT_EQ(desc.getStrong(), "900105");
    EXPECT_EQ(desc.getWeak(), "900101|900107");
    EXPECT_EQ(desc.getTypeName(), "900001");

    // Reading a second row into the same record clears what that row does not mention.
    desc.fromValueMap({{"id", "5"}});
    EXPECT_EQ(desc.getId(), 5);
    EXPECT_EQ(desc.getName(), "");
    EXPECT_EQ(desc.getIcon(), "");
    EXPECT_EQ(desc.getAttackUp(), 0);
    EXPECT_EQ(desc.getStrong(), "");
    EXPECT_EQ(desc.getWeak(), "");
    EXPECT_EQ(desc.getTypeName(), "");
}

TEST_F(ArmDescTest, StrongAndWeakSentencesJoinTheKindTexts) {
    loadTexts("900101=Infantry\n900103=Archers\n900105=Cavalry\n");
    // The keys are split at "|", each is replaced by its text, and the results are joined with ",
    // ". Empty parts are kept, so "900101||900105" gives "Infantry, , Cavalry". A key without a
    // text, like 900999, appears as itself.
    const struct {
        const char* keys;
        const char* sentence;
    } cases[] = {
        {"", ""},
        {"900105", "Cavalry"},
        {"900101|900103", "Infantry, Archers"},
        {"900101|", "Infantry, "},
        {"|900101", ", Infantry"},
        {"900999|900105", "900999, Cavalry"},
        {"900101||900105", "Infantry, , Cavalry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ArmDesc desc;
        // Both attributes get the same keys, since the two sentences follow the same rules.
        desc.setStrong(c.keys);
        desc.setWeak(c.keys);
        EXPECT_EQ(desc.getStrongDesc(), c.sentence);
        EXPECT_EQ(desc.getWeakDesc(), c.sentence);
    }
}

TEST_F(ArmDescTest, LoadFromTableKeepsTheFirstRecordOfAnId) {
    ArmDescMap empty;
    ArmDesc::loadArmDesc(&empty);  // no table yet
    EXPECT_TRUE(empty.empty());

    ArmDescMap cache;
    // "01001" is a row of its own in the table, and the id 1001 of its record.
    ASSERT_TRUE(readTableOfRows(ArmDesc::TABLE_NAME,
                                {{{"id", "1001"}, {"name", "a"}}, {{"id", "1002"}}, {{"id", "01001"}, {"name", "b"}}}));
    // The second load meets every id again. There must still be two records, with name "a" for
    // 1001.
    ArmDesc::loadArmDesc(&cache);
    ArmDesc::loadArmDesc(&cache);
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.at(1001)->getName(), "a");
    // The records in a map filled by the load belong to the caller.
    for (auto& entry : cache) delete entry.second;
}

TEST_F(ArmDescTest, LookupOfAKindWithoutADescriptionIsNullEveryTime) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="arms"><row id="1001" type="1"/><row id="1002" type="1"/></table>
  <table name="arms_des"><row id="1001" name="900101" icon="soldier_infantry_1"/></table>
</database>)"));
    ConfigController::getInstance()->loadConfig();
    ConfigManager* manager = ConfigManager::getInstance();

    ArmDesc* desc = manager->getArmDesc(1001);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getName(), "900101");
    EXPECT_EQ(manager->getArmDesc(1001), desc);

    // Kind 1002 does exist in the arms table, so the null below comes only from its missing
    // description row. Callers have to check for null even for a valid kind.
    ASSERT_NE(manager->getArmConfig(1002), nullptr);
    EXPECT_EQ(manager->getArmDesc(1002), nullptr);
    EXPECT_EQ(manager->getArmDesc(1002), nullptr);
}
