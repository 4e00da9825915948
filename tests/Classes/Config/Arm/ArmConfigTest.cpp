/*
 * Checks the arm record: reading a row, telling soldiers from traps, and the times, loads and
 * batch limits that follow from the effects the player holds. The computed getters read their
 * percentages from the EffectDataManager singleton at the time of the call, so a test can hold a
 * new effect and ask the same record again. The last tests cover the two ways to get records, a
 * bulk load into a map owned by the caller and the lookup through ConfigManager, which hands out
 * the same object each time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Data/Effect/EffectDataManager.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "platform/FileUtils.h"

namespace {

class ArmConfigTest : public ::testing::Test {
protected:
    // The function is static and outlives a test. Left in place, it would give later tests a trap
    // limit other than the 0 they expect without one.
    void TearDown() override { ArmConfig::setTrapTrainingMaxFunction(nullptr); }

    // The effect id doubles as the record's id, so holding the same effect again replaces its
    // earlier value instead of adding to it. The tests use this to change an effect halfway.
    static void holdEffect(int effectId, int value, double percent) {
        EffectDataManager::getInstance()->addEffectData({{"id", effectId},
                                                         {"uid", "u1"},
                                                         {"effect_id", effectId},
                                                         {"effect_value", value},
                                                         {"effect_percent", percent}});
    }

    // Passes the numbers as text, the form table rows have. std::to_string writes a double with
    // six decimals, so 20 arrives as "20.000000".
    static ArmConfig record(int type, double timeTrain, double timeHeal, int load) {
        ArmConfig config;
        config.fromValueMap({{"id", "1001"},
                             {"type", std::to_string(type)},
                             {"time_train", std::to_string(timeTrain)},
                             {"time_heal", std::to_string(timeHeal)},
                             {"load", std::to_string(load)}});
        return config;
    }

    // The ASSERT makes this return void, and when it fails it leaves only this helper, not the
    // test that called it.
    static void loadTexts(const std::string& text) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "arm_config_test.properties";
        ASSERT_TRUE(files.writeStringToFile(text, path));
        LanguageConfig::getInstance()->loadPath(path);
    }

    // Takes just the table elements and adds the XML frame around them. loadConfig runs while the
    // file object is still alive.
    static void writeDatabase(const std::string& tables) {
        TableDatabaseFile file;
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<database>" + tables + "</database>"));
        ConfigController::getInstance()->loadConfig();
    }
};

}  // namespace

TEST_F(ArmConfigTest, FullRowFillsEveryFieldInItsType) {
    ArmConfig config;
    config.fromValueMap({{"id", "1002"},          {"type", "1"},          {"level", "2"},
                         {"attack", "16.5"},      {"defense", "18"},      {"health", "30"},
                         {"duration", "4"},       {"speed", "150"},       {"load", "15"},
                         {"upkeep", "2"},         {"power", "5000000000"}, {"attack_up", "0.1"},
                         {"defense_up", "0.2"},   {"health_up", "0.3"},   {"speed_up", "0.4"},
                         {"load_up", "0.5"},      {"time_heal", "9"},     {"res_heal", "0.6"},
                         {"damage1", "1.1"},      {"damage2", "1.2"},     {"damage3", "1.3"},
                         {"damage4", "1.4"},      {"damage5", "1.5"},     {"time_train", "25"},
                         {"wood", "80"},          {"food", "120"},        {"iron", "20"},
                         {"gold", "7"},           {"stone", "3"},         {"heal_wood", "40"},
                         {"heal_food", "60"},     {"heal_iron", "10"},    {"heal_gold", "2"},
                         {"heal_stone", "1"},     {"need_science", "200000;1"},
                         {"need_building", "100400;5"}});
    EXPECT_EQ(config.getId(), 1002);
    EXPECT_EQ(config.getType(), 1);
    EXPECT_EQ(config.getLevel(), 2);
    EXPECT_DOUBLE_EQ(config.getAttack(), 16.5);
    EXPECT_DOUBLE_EQ(config.getDefense(), 18);
    EXPECT_DOUBLE_EQ(config.getHealth(), 30);
    EXPECT_DOUBLE_EQ(config.getDuration(), 4);
    EXPECT_DOUBLE_EQ(config.getSpeed(), 150);
    EXPECT_EQ(config.getLoad(), 15);
    EXPECT_EQ(config.getUpkeep(), 2);
    // This power does not fit in 32 bits, so the field and its conversion from text must be 64
    // bits wide.
    EXPECT_EQ(config.getPower(), 5000000000LL);
    EXPECT_DOUBLE_EQ(config.getAttackUp(), 0.1);
    EXPECT_DOUBLE_EQ(config.getDefenseUp(), 0.2);
    EXPECT_DOUBLE_EQ(config.getHealthUp(), 0.3);
    EXPECT_DOUBLE_EQ(config.getSpeedUp(), 0.4);
    EXPECT_DOUBLE_EQ(config.getLoadUp(), 0.5);
    EXPECT_DOUBLE_EQ(config.getTimeHeal(), 9);
    EXPECT_DOUBLE_EQ(config.getResHeal(), 0.6);
    EXPECT_DOUBLE_EQ(config.getDamage1(), 1.1);
    EXPECT_DOUBLE_EQ(config.getDamage2(), 1.2);
    EXPECT_DOUBLE_EQ(config.getDamage3(), 1.3);
    EXPECT_DOUBLE_EQ(config.getDamage4(), 1.4);
    EXPECT_DOUBLE_EQ(config.getDamage5(), 1.5);
    EXPECT_DOUBLE_EQ(config.getTimeTrain(), 25);
    EXPECT_DOUBLE_EQ(config.getWood(), 80);
    EXPECT_DOUBLE_EQ(config.getFood(), 120);
    EXPECT_DOUBLE_EQ(config.getIron(), 20);
    EXPECT_DOUBLE_EQ(config.getGold(), 7);
    EXPECT_DOUBLE_EQ(config.getStone(), 3);
    EXPECT_DOUBLE_EQ(config.getHealWood(), 40);
    EXPECT_DOUBLE_EQ(config.getHealFood(), 60);
    EXPECT_DOUBLE_EQ(config.getHealIron(), 10);
    EXPECT_DOUBLE_EQ(config.getHealGold(), 2);
    EXPECT_DOUBLE_EQ(config.getHealStone(), 1);
    EXPECT_EQ(config.getNeedScience(), "200000;1");
    EXPECT_EQ(config.getNeedBuilding(), "100400;5");
}

TEST_F(ArmConfigTest, MissingAttributesTakeDefaultsAndRereadingOverwritesEveryField) {
    ArmConfig config;
    config.fromValueMap({{"id", "7"}, {"attack", "3"}, {"power", "9"}, {"need_building", "100400;1"}});
    // The same record is read twice. Attack, power and the building condition must fall back to
    // their defaults, not keep the values of the first row.
    config.fromValueMap({{"id", "8"}});
    EXPECT_EQ(config.getId(), 8);
    EXPECT_EQ(config.getType(), 0);
    EXPECT_DOUBLE_EQ(config.getAttack(), 0.0);
    EXPECT_EQ(config.getPower(), 0);
    EXPECT_EQ(config.getNeedBuilding(), "");
    EXPECT_EQ(config.getNeedScience(), "");
}

TEST_F(ArmConfigTest, TextsConvertAsTheirLeadingNumber) {
    // Reading stops at the first character that does not belong to the number, and text without a
    // leading number gives 0. The target type matters: "2.5x" is 2 as a level or power and 2.5 as
    // an attack.
    const struct {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {{"12abc", 12, 12.0}, {"abc", 0, 0.0}, {"", 0, 0.0}, {"-4", -4, -4.0}, {"2.5x", 2, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ArmConfig config;
        config.fromValueMap({{"level", c.text}, {"attack", c.text}, {"power", c.text}});
        EXPECT_EQ(config.getLevel(), c.asInt);
        EXPECT_DOUBLE_EQ(config.getAttack(), c.asDouble);
        EXPECT_EQ(config.getPower(), c.asInt);
    }
}

TEST_F(ArmConfigTest, PushedTypedValuesConvertDirectly) {
    ArmConfig config;
    // Pushed rows carry real numbers instead of texts. The cast has to come before the shift,
    // since shifting a 32-bit 1 by 40 is undefined.
    config.fromValueMap({{"id", 3001}, {"type", 3}, {"attack", 12.25}, {"power", static_cast<int64_t>(1) << 40}});
    EXPECT_EQ(config.getId(), 3001);
    EXPECT_EQ(config.getType(), 3);
    EXPECT_DOUBLE_EQ(config.getAttack(), 12.25);
    EXPECT_EQ(config.getPower(), static_cast<int64_t>(1) << 40);
}

TEST_F(ArmConfigTest, TypeDecidesSoldierOrTrapAndTheTypeName) {
    loadTexts("900000=Infantry\n900001=Ranged\n900002=Cavalry\n900003=Siege\n900004=Other\n");
    // Only type 5 is a trap; every other value counts as a soldier, even 0, 6 and -1. Types 1 to 4
    // take the texts 900000 to 900003 and the rest share 900004, so the shared name does not tell
    // a trap from an unknown type.
    const struct {
        int type;
        bool trap;
        const char* name;
    } cases[] = {{1, false, "Infantry"}, {2, false, "Ranged"}, {3, false, "Cavalry"}, {4, false, "Siege"},
                 {5, true, "Other"},     {0, false, "Other"},  {6, false, "Other"},   {-1, false, "Other"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ArmConfig config;
        config.setType(c.type);
        EXPECT_EQ(config.isTrap(), c.trap);
        EXPECT_EQ(config.isSoldier(), !c.trap);
        EXPECT_EQ(config.getTypeName(), c.name);
    }
}

TEST_F(ArmConfigTest, TypeNameWithoutTextsIsTheKey) {
    ArmConfig config;
    config.setType(2);
    EXPECT_EQ(config.getTypeName(), "900001");
}

// Runs for a soldier and a trap alike and relies on no effects being held and no trap limit
// function being set. The trap limit is then 0.
TEST_F(ArmConfigTest, WithoutEffectsTimesAndLoadsAreTheBaseValues) {
    for (int type : {1, 5}) {
        const ArmConfig config = record(type, 20, 8, 12);
        EXPECT_DOUBLE_EQ(config.getActualTimeTrain(), 20);
        EXPECT_DOUBLE_EQ(config.getActualTimeHeal(), 8);
        EXPECT_DOUBLE_EQ(config.getActualLoad(true), 12);
        EXPECT_DOUBLE_EQ(config.getActualLoad(false), 12);
        EXPECT_EQ(config.getExtraTrainingMax(), 0);
        EXPECT_EQ(config.getTrainingMax(), 0);
        EXPECT_EQ(config.getTrapTrainingMax(), 0);
    }
}

TEST_F(ArmConfigTest, SoldierTrainingIsSpedUpOnlyByPositivePercents) {
    const ArmConfig soldier = record(1, 20, 8, 12);
    holdEffect(ArmConfig::EFFECT_TRAIN_SPEEDUP, 0, 25);
    // The percentage divides the time instead of being taken off it: 25 percent turns 20 into 20 /
    // 1.25 = 16, not 15.
    EXPECT_DOUBLE_EQ(soldier.getActualTimeTrain(), 20 / 1.25);
    // This replaces the 25 percent. A negative percentage is ignored, so training takes the base
    // time and does not get slower.
    holdEffect(ArmConfig::EFFECT_TRAIN_SPEEDUP, 0, -10);
    EXPECT_DOUBLE_EQ(soldier.getActualTimeTrain(), 20);
    // The trap speed-up is not the soldier's.
    holdEffect(ArmConfig::EFFECT_TRAP_SPEEDUP, 0, 50);
    EXPECT_DOUBLE_EQ(soldier.getActualTimeTrain(), 20);
}

TEST_F(ArmConfigTest, TrapsTrainWithTheirOwnEffectAndHealInPlainTime) {
    const ArmConfig trap = record(5, 30, 8, 12);
    // These three are effects for soldiers. All are held at once, and none may change the trap's
    // times or load.
    holdEffect(ArmConfig::EFFECT_TRAIN_SPEEDUP, 0, 25);
    holdEffect(ArmConfig::EFFECT_HEAL_SPEEDUP, 0, 100);
    holdEffect(ArmConfig::EFFECT_LOAD, 0, 10);
    EXPECT_DOUBLE_EQ(trap.getActualTimeTrain(), 30);
    EXPECT_DOUBLE_EQ(trap.getActualTimeHeal(), 8);
    EXPECT_DOUBLE_EQ(trap.getActualLoad(false), 12);
    holdEffect(ArmConfig::EFFECT_TRAP_SPEEDUP, 0, 50);
    // The trap's own 50 percent applies by the same division: 30 / 1.5 = 20.
    EXPECT_DOUBLE_EQ(trap.getActualTimeTrain(), 20);

    // A soldier under the same effects shows that the healing effect does work: 100 percent halves
    // 8 to 4.
    const ArmConfig soldier = record(2, 30, 8, 12);
    EXPECT_DOUBLE_EQ(soldier.getActualTimeHeal(), 4);
}

// The percentages are added before they are applied: 10 and 5 give 100 * 1.15 = 115, where
// applying them one after the other would give 115.5. The argument decides whether the hero's
// share counts.
TEST_F(ArmConfigTest, LoadRisesByOneSumOfTheLoadEffects) {
    const ArmConfig soldier = record(3, 0, 0, 100);
    holdEffect(ArmConfig::EFFECT_LOAD, 0, 10);
    holdEffect(ArmConfig::EFFECT_HERO_LOAD, 0, 5);
    EXPECT_DOUBLE_EQ(soldier.getActualLoad(true), 100 * 1.15);
    EXPECT_DOUBLE_EQ(soldier.getActualLoad(false), 100 * 1.10);
    // Each effect is checked for its sign on its own before the sum. The -30 drops out and the
    // hero's 5 remains, giving 105 and not 75.
    holdEffect(ArmConfig::EFFECT_LOAD, 0, -30);
    EXPECT_DOUBLE_EQ(soldier.getActualLoad(true), 100 * 1.05);
    EXPECT_DOUBLE_EQ(soldier.getActualLoad(false), 100);
}

TEST_F(ArmConfigTest, BatchLimitsCountTheTrainingEffectInBaseAndExtra) {
    // Stands in for the limit that the trap side provides, so the trap results below start from
    // 40.
    ArmConfig::setTrapTrainingMaxFunction([] { return 40; });
    const ArmConfig soldier = record(1, 0, 0, 0);
    const ArmConfig trap = record(5, 0, 0, 0);
    // The soldier's limit is the base, value * (1 + percent / 100) cut to a whole number, plus the
    // extra, which is the value itself if positive. For 7 and 50 percent that is 10 + 7 = 17. The
    // trap limit adds only the extra to 40, giving 47.
    const struct {
        int value;
        double percent;
        int extra;
        int training;
        int trapTraining;
    } cases[] = {
        {10, 20, 10, 22, 50},   // base 10 x 1.2, extra 10
        {-5, 0, 0, -5, 40},     // base keeps the sign; a negative value adds no extra
        {7, 50, 7, 17, 47},     // base 10.5 truncated
        {-7, 50, 0, -10, 40},   // truncated toward zero
        {0, 80, 0, 0, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        holdEffect(ArmConfig::EFFECT_TRAINING_MAX, c.value, c.percent);
        EXPECT_EQ(soldier.getExtraTrainingMax(), c.extra);
        EXPECT_EQ(soldier.getTrainingMax(), c.training);
        EXPECT_EQ(soldier.getTrapTrainingMax(), c.trapTraining);
        // On a trap record the extra is 0, which leaves the bare base as its training limit (22 -
        // 10 = 12 in the first case) and the function's 40 as its trap limit.
        EXPECT_EQ(trap.getExtraTrainingMax(), 0);
        EXPECT_EQ(trap.getTrainingMax(), c.training - c.extra);
        EXPECT_EQ(trap.getTrapTrainingMax(), 40);
    }
}

// Both the scaled base and the sum of base and extra go far past the int range here. They must
// stop at the limits, because converting such a double to int or overflowing an int is undefined.
TEST_F(ArmConfigTest, ExtremeTrainingEffectsStayInsideThirtyTwoBits) {
    ArmConfig::setTrapTrainingMaxFunction([] { return INT_MAX; });
    const ArmConfig soldier = record(1, 0, 0, 0);
    holdEffect(ArmConfig::EFFECT_TRAINING_MAX, INT_MAX, 1e9);
    EXPECT_EQ(soldier.getExtraTrainingMax(), INT_MAX);
    EXPECT_EQ(soldier.getTrainingMax(), INT_MAX);
    EXPECT_EQ(soldier.getTrapTrainingMax(), INT_MAX);
    // With a negative value the extra is 0, and the huge percentage drives the base down to the
    // lower limit.
    holdEffect(ArmConfig::EFFECT_TRAINING_MAX, INT_MIN, 1e9);
    EXPECT_EQ(soldier.getTrainingMax(), INT_MIN);
}

TEST_F(ArmConfigTest, LoadFromTableKeepsTheFirstRecordOfAnId) {
    ArmConfigMap cache;
    // "07" is a row of its own in the table, and the id 7 of its record.
    ASSERT_TRUE(readTableOfRows(ArmConfig::TABLE_NAME,
                                {{{"id", "7"}, {"attack", "1"}}, {{"id", "07"}, {"attack", "2"}}, {{"id", "8"}}}));
    // The rows "7" and "07" become one record, so three rows give two entries.
    ArmConfig::loadArmConfig(&cache);
    ASSERT_EQ(cache.size(), 2u);
    ASSERT_NE(cache.at(7), nullptr);
    // Which of the two rows is met first is left open here, so either attack will do. The value is
    // remembered to prove that the second load does not replace the record.
    EXPECT_TRUE(cache.at(7)->getAttack() == 1 || cache.at(7)->getAttack() == 2);
    const double first = cache.at(7)->getAttack();
    // A second load meets both rows of the id again.
    ArmConfig::loadArmConfig(&cache);
    EXPECT_DOUBLE_EQ(cache.at(7)->getAttack(), first);
    // The map holds plain pointers and the load allocates the records, so the caller has to delete
    // them.
    for (auto& entry : cache) delete entry.second;
}

// A table that was never read is not an error and just adds nothing. The last call has no
// expectation: a null cache passes if the call returns.
TEST_F(ArmConfigTest, LoadWithoutTheTableLeavesTheCacheEmpty) {
    ArmConfigMap cache;
    ArmConfig::loadArmConfig(&cache);
    EXPECT_TRUE(cache.empty());
    ArmConfig::loadArmConfig(nullptr);
}

TEST_F(ArmConfigTest, LookupBuildsARecordOnFirstUseAndCachesNoMiss) {
    // The second row has a negative id, which must be found like any other.
    writeDatabase(R"(<table name="arms">
        <row id="1001" type="1" level="1" time_train="15" need_building="100400;1"/>
        <row id="-3" type="5"/>
      </table>)");
    ConfigManager* manager = ConfigManager::getInstance();
    ArmConfig* config = manager->getArmConfig(1001);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getId(), 1001);
    EXPECT_DOUBLE_EQ(config->getTimeTrain(), 15);
    EXPECT_EQ(config->getNeedBuilding(), "100400;1");
    // The same pointer comes back, so the record is built once and kept. Callers share it and must
    // not delete it.
    EXPECT_EQ(manager->getArmConfig(1001), config);
    ASSERT_NE(manager->getArmConfig(-3), nullptr);
    EXPECT_TRUE(manager->getArmConfig(-3)->isTrap());
    // Asked twice because the first miss must not leave something behind that the second call
    // would return.
    EXPECT_EQ(manager->getArmConfig(1002), nullptr);
    EXPECT_EQ(manager->getArmConfig(1002), nullptr);
}

// Without a loaded database the lookup has no table to search and gives null, the same answer as
// for an unknown id.
TEST_F(ArmConfigTest, LookupWithoutADatabaseIsNull) {
    EXPECT_EQ(ConfigManager::getInstance()->getArmConfig(1001), nullptr);
}
