/*
 * Checks ScienceConfig, one research level read from the science table: its fields, its
 * prerequisites and the time the research really takes. Records come through ConfigManager's
 * cached lookup, a whole-table load into a caller's map, or straight from a row with read.
 * Prerequisite checks compare required levels with a lookup that is either passed in or, by
 * default, backed by the player's research and buildings. Those defaults and the time effects live
 * in shared managers, so the tests reset them between cases and at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/Science/ScienceConfig.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "../TableDatabaseFile.h"

namespace {
// 5000 and 5001 are two levels of one research. 5000 has one building condition and 5001 has two
// research conditions; the row with id -7 shows that a negative id is kept like the others.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="science">
    <row id="5000" lv_science="1" lv_max="3" condition_science="" condition_building="101800;2" wood="100" iron="50.5" food="10" gold="0" stone="7" time="3600" help_time="60" type="1" para1="2010" para2="5" power="3000000000" exp="12"/>
    <row id="5001" lv_science="2" lv_max="3" condition_science="5000;2|5100;1" time="7200"/>
    <row id="-7" lv_science="1"/>
  </table>
</database>)";

// Builds a record from a row alone, without the table store or the cache, so a test can vary a
// single column.
ScienceConfig read(const engine::ValueMap& row) {
    ScienceConfig config;
    config.fromValueMap(row);
    return config;
}

// Turns a map into the lookup the checks take. The map is captured by value because the returned
// function is used after the argument is gone. An id not in the map gives nullopt, which is
// different from level 0.
ScienceConfig::LevelLookup levels(std::map<int, int> known) {
    return [known](int id) -> std::optional<int> {
        auto found = known.find(id);
        if (found == known.end()) return std::nullopt;
        return found->second;
    };
}

// The parts every login answer has, with nothing queued.
engine::ValueMap loginAnswer() {
    // The handler is given these parts in each login case; the test adds the "research" part
    // itself.
    return {{"user", engine::ValueMap{{"id", "1000017"}, {"sid", 1}}},
            {"general", engine::ValueMap{{"target_id", "1000017"}, {"level", 4}}},
            {"village", engine::ValueMap{{"id", 88001}, {"x", 256}, {"y", 500}}},
            {"queue", engine::ValueMap{{"march_queue", engine::ValueVector{}}}}};
}

// Gives the player one effect with a flat value and a percentage. The effect id doubles as the
// record id, so the two effects used in one case are two separate records.
void giveEffect(int effectId, int value, double percent) {
    EffectDataManager::getInstance()->addEffectData({{"id", engine::Value(effectId)},
                                                     {"uid", engine::Value("u")},
                                                     {"effect_id", engine::Value(effectId)},
                                                     {"effect_value", engine::Value(value)},
                                                     {"effect_percent", engine::Value(percent)}});
}

class ScienceConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        EffectDataManager::getInstance()->resetAllData();
        // Removes an installed building lookup so that later checks read the player's buildings
        // again.
        ScienceConfig::setBuildingLevelFunction(nullptr);
        GameUser::getInstance()->resetAllData();
    }
};
}  // namespace

TEST_F(ScienceConfigTest, LazyLookupReadsEveryFieldAndCachesTheRecord) {
    ConfigManager* manager = ConfigManager::getInstance();
    // A miss caches nothing: the row read later is found.
    EXPECT_EQ(manager->getScienceConfig(5000), nullptr);
    TableDatabaseFile database;
    ASSERT_TRUE(database.write(kDatabase));
    ConfigController::getInstance()->loadConfig();

    ScienceConfig* config = manager->getScienceConfig(5000);
    ASSERT_NE(config, nullptr);
    // The same pointer shows that the second lookup came from the cache and did not build a new
    // record.
    EXPECT_EQ(manager->getScienceConfig(5000), config);
    EXPECT_EQ(config->getId(), 5000);
    EXPECT_EQ(config->getLevel(), 1);
    EXPECT_EQ(config->getMaxLevel(), 3);
    EXPECT_EQ(config->getConditionScience(), "");
    EXPECT_TRUE(config->getPreTechs().empty());
    EXPECT_EQ(config->getConditionBuilding(), "101800;2");
    // "101800;2" is split at the semicolon into a building type and the level it must have.
    ASSERT_EQ(config->getPreBuildings().size(), 1u);
    EXPECT_EQ(config->getPreBuildings()[0].id, 101800);
    EXPECT_EQ(config->getPreBuildings()[0].level, 2);
    EXPECT_DOUBLE_EQ(config->getWood(), 100.0);
    EXPECT_DOUBLE_EQ(config->getIron(), 50.5);
    EXPECT_DOUBLE_EQ(config->getFood(), 10.0);
    EXPECT_DOUBLE_EQ(config->getGold(), 0.0);
    EXPECT_DOUBLE_EQ(config->getStone(), 7.0);
    EXPECT_EQ(config->getTime(), 3600);
    EXPECT_EQ(config->getHelpTime(), 60);
    EXPECT_EQ(config->getType(), 1);
    EXPECT_EQ(config->getPara1(), "2010");
    EXPECT_EQ(config->getPara2(), "5");
    // Above 2147483647, the largest signed 32-bit value, so the power has to be read as a wider
    // number.
    EXPECT_EQ(config->getPower(), 3000000000LL);
    EXPECT_EQ(config->getEXP(), 12);

    // Research R at level L is row R + L - 1.
    ScienceConfig* second = manager->getScienceConfig(5000 + 2 - 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getLevel(), 2);
    ASSERT_NE(manager->getScienceConfig(-7), nullptr);
    // The research names 3 as its highest level, but there is no row for it; the lookup gives null
    // and does not fall back to a lower level.
    EXPECT_EQ(manager->getScienceConfig(5002), nullptr);
}

TEST_F(ScienceConfigTest, LookupWithoutTheTableIsNull) {
    EXPECT_EQ(ConfigManager::getInstance()->getScienceConfig(5000), nullptr);
}

TEST_F(ScienceConfigTest, WholeTableLoadKeepsEveryRow) {
    TableDatabaseFile database;
    ASSERT_TRUE(database.write(kDatabase));
    ConfigController::getInstance()->loadConfig();
    ScienceConfigMap map;
    ScienceConfig::loadScienceConfig(map);
    EXPECT_EQ(map.size(), 3u);
    ASSERT_EQ(map.count(5001), 1u);
    EXPECT_EQ(map[5001]->getPreTechs().size(), 2u);
    // This load hands its records over to the caller's map, unlike the lookup above, whose record
    // the test does not delete.
    for (auto& entry : map) delete entry.second;
}

TEST_F(ScienceConfigTest, EmptyRowGivesDefaults) {
    const ScienceConfig config = read({});
    EXPECT_EQ(config.getId(), 0);
    EXPECT_EQ(config.getLevel(), 0);
    EXPECT_EQ(config.getPower(), 0);
    EXPECT_EQ(config.getPara1(), "");
    EXPECT_TRUE(config.getPreTechs().empty());
    EXPECT_TRUE(config.getPreBuildings().empty());
}

TEST_F(ScienceConfigTest, PrerequisitesCompareTheReachedLevels) {
    // A level above the required one passes, and one unmet entry fails the whole condition.
    // "5000;0" fails with nothing reached, because an unknown id is not treated as level 0.
    const struct {
        const char* condition;
        std::map<int, int> reached;
        bool valid;
    } cases[] = {
        {"", {}, true},
        {"5000;2|5100;1", {{5000, 2}, {5100, 1}}, true},
        {"5000;2|5100;1", {{5000, 3}, {5100, 4}}, true},
        {"5000;2|5100;1", {{5000, 1}, {5100, 1}}, false},
        {"5000;2|5100;1", {{5000, 2}}, false},
        {"5000;0", {}, false},
        // An entry without its level is not a requirement.
        {"5000", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // The same text goes into both columns because research and building conditions follow the
        // same format and the same rule.
        const ScienceConfig config = read({{"condition_science", c.condition}, {"condition_building", c.condition}});
        EXPECT_EQ(config.isPreTechsValid(levels(c.reached)), c.valid);
        EXPECT_EQ(config.isPreBuildingsValid(levels(c.reached)), c.valid);
    }
}

TEST_F(ScienceConfigTest, ActualTimeAppliesTheFlatReductionThenTheSpeedUp) {
    // For the first case, 3600 - 600 = 3000 seconds, divided by 1 + 50/100, gives 2000. Dividing
    // first would give 1800. A reduction of 5000 exceeds the 3600 and ends at 0, not below it.
    const struct {
        const char* name;
        int value;
        double percent;
        double expected;
    } cases[] = {
        {"both", 600, 50.0, 2000.0},
        {"none", 0, 0.0, 3600.0},
        {"negative ignored", -600, -50.0, 3600.0},
        {"reduction beyond the time", 5000, 50.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the effects of the case before, so only the two given next count.
        EffectDataManager::getInstance()->resetAllData();
        // The reduction is given as a flat value and the speed-up as a percentage, with the other
        // part of each left at 0.
        giveEffect(ScienceConfig::EFFECT_RESEARCH_TIME_REDUCTION, c.value, 0.0);
        giveEffect(ScienceConfig::EFFECT_RESEARCH_SPEEDUP, 0, c.percent);
        const ScienceConfig config = read({{"time", "3600"}});
        EXPECT_DOUBLE_EQ(config.getActualTime(), c.expected);
    }
}

TEST_F(ScienceConfigTest, ActualTimeIsNotCutToWholeSeconds) {
    giveEffect(ScienceConfig::EFFECT_RESEARCH_SPEEDUP, 0, 200.0);
    // A speed-up of 200 percent divides by 3, giving 33.33 seconds; the fraction is kept.
    EXPECT_DOUBLE_EQ(read({{"time", "100"}}).getActualTime(), 100.0 / 3.0);
}

// The research levels come from the player state the login answer fills.
TEST_F(ScienceConfigTest, ResearchChecksReadThePlayersResearchFromTheLoginAnswer) {
    const ScienceConfig config = read({{"condition_science", "5000;2|5100;1"}});
    // A research without conditions passes even for a player who has no research.
    EXPECT_TRUE(read({}).isPreTechsValid());
    // Before the login the player has no research.
    EXPECT_FALSE(config.isPreTechsValid());

    struct Case {
        const char* name;
        engine::ValueMap tree;
        bool valid;
    };
    const Case cases[] = {
        {"both reached", {{"5000", 2}, {"5100", 1}}, true},
        {"above the levels", {{"5000", 7}, {"5100", 3}}, true},
        {"first below its level", {{"5000", 1}, {"5100", 1}}, false},
        {"second never started", {{"5000", 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Research from the previous case must go first: in the last case 5100 is absent from the
        // answer, and a level left over from before would make the check pass.
        GameUser::getInstance()->resetAllData();
        engine::ValueMap answer = loginAnswer();
        // The login answer carries research under "tree", as research ids in text form with the
        // level reached.
        answer["research"] = engine::ValueMap{{"tree", c.tree}};
        JoinZoneHandler::getInstance()->onSuccess(answer);
        // 5000 is in the tree of each case, so this shows that the login filled the player state
        // before the verdict is looked at.
        ASSERT_NE(GameUser::getInstance()->getTechData(5000), nullptr);
        EXPECT_EQ(config.isPreTechsValid(), c.valid);
    }

    // A later research answer raising the level is seen at the next check.
    GameUser::getInstance()->resetAllData();
    GameUser::getInstance()->addTechDatas({{"5000", 1}, {"5100", 1}});
    EXPECT_FALSE(config.isPreTechsValid());
    // Only 5000 is sent. The check can pass only because 5100 keeps its level 1, so adding
    // research merges with what is held. The config is the same object as before, so the levels
    // are read at the time of the check.
    GameUser::getInstance()->addTechDatas({{"5000", 2}});
    EXPECT_TRUE(config.isPreTechsValid());
}

TEST_F(ScienceConfigTest, BuildingChecksReadTheFirstBuildingOfTheTypeWhateverItsStatus) {
    // No lookup is installed in this test, so the check goes to the buildings of
    // BuildingDataManager.
    const ScienceConfig config = read({{"condition_building", "101800;3"}});
    BuildingDataManager* city = BuildingDataManager::getInstance();
    struct Case {
        const char* name;
        std::vector<engine::ValueMap> buildings;
        bool valid;
    };
    // The buildings share type 101800, the one the condition names; the id also serves as
    // position, which keeps two buildings of one case apart.
    const auto building = [](int id, int level, int status) {
        return engine::ValueMap{{"id", id}, {"pos", id}, {"itemid", 101800}, {"level", level}, {"status", status}};
    };
    // With levels 2 at id 7 and 5 at id 9, the required 3 is compared with the 2 and fails; with 5
    // at id 7 and 1 at id 9 it passes.
    const std::vector<Case> cases = {
        {"none of the type", {}, false},
        {"one below the level", {building(7, 2, 0)}, false},
        {"one at the level", {building(7, 3, 0)}, true},
        {"one being upgraded past it", {building(7, 4, 1)}, true},
        // Only the lowest id is compared, not the highest level.
        {"the lowest id below, a later one above", {building(7, 2, 0), building(9, 5, 0)}, false},
        {"the lowest id above, a later one below", {building(7, 5, 0), building(9, 1, 0)}, true},
        // Its status is not looked at: a removed one decides too.
        {"only a removed one above", {building(7, 5, -1)}, true},
        {"a removed one above, a standing one below", {building(7, 5, -1), building(9, 2, 0)}, true},
        {"a removed one first below, a standing one at the level", {building(7, 1, -1), building(9, 3, 0)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a building with a low id from an earlier case would be the one compared.
        city->resetAllData();
        for (const engine::ValueMap& record : c.buildings) city->addBuilding(record);
        EXPECT_EQ(config.isPreBuildingsValid(), c.valid);
    }
    // TearDown does not reset the building manager itself, so the last case's buildings are
    // removed here.
    city->resetAllData();
}

TEST_F(ScienceConfigTest, BuildingChecksReadTheInstalledLevels) {
    const ScienceConfig config = read({{"condition_building", "100000;3"}});
    // Nothing installed: the player has no building.
    EXPECT_FALSE(config.isPreBuildingsValid());
    EXPECT_TRUE(read({}).isPreBuildingsValid());

    // From here the check asks this function instead of the player's buildings: level 2 fails the
    // required 3, and the next one, with level 3, passes.
    ScienceConfig::setBuildingLevelFunction(levels({{100000, 2}}));
    EXPECT_FALSE(config.isPreBuildingsValid());
    ScienceConfig::setBuildingLevelFunction(levels({{100000, 3}}));
    EXPECT_TRUE(config.isPreBuildingsValid());

    // Passing null takes the function out again. The player still has no building, so the result
    // is the same as at the start.
    ScienceConfig::setBuildingLevelFunction(nullptr);
    EXPECT_FALSE(config.isPreBuildingsValid());
}
