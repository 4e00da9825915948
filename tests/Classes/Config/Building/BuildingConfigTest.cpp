#include <gtest/gtest.h>

#include "TableReset.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "../TableLoads.h"
#include "Config/Building/BuildingConfig.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/User/UserData.h"
#include "Data/User/UserDataManager.h"

namespace {
void giveEffect(int effectId, int value, double percent) {
    EffectDataManager::getInstance()->addEffectData(
        {{"id", effectId}, {"uid", "u"}, {"effect_id", effectId}, {"effect_value", value}, {"effect_percent", percent}});
}

engine::ValueMap level(int type, int level, engine::ValueMap extra = {}) {
    extra["id"] = std::to_string(type + level - 1);
    extra["type"] = std::to_string(type);
    extra["level"] = std::to_string(level);
    return extra;
}

class BuildingConfigTest : public ::testing::Test {
protected:
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        BuildingConfig::setHighestLevelFunction(nullptr);
        EffectDataManager::getInstance()->resetAllData();
    }
};
}  // namespace

TEST_F(BuildingConfigTest, LevelRowsAreFoundByIdAndByTypeAndLevel) {
    ASSERT_TRUE(
        readTableOfRows(BuildingConfig::TABLE_NAME,
                        {level(101800, 1), level(101800, 2), level(101800, 30), {{"id", "101799"}, {"type", "1"}}}));
    BuildingConfig::loadBuildingConfig();
    const auto first = BuildingConfig::getBuildingConfig(101800, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, BuildingConfig::getBuildingConfig(101800));
    EXPECT_EQ(BuildingConfig::getBuildingConfig(101800, 30)->getId(), 101829);
    EXPECT_EQ(BuildingConfig::getBuildingConfig(101800, 30)->getLevel(), 30);
    // Level 0 asks for the id one below the type's number.
    EXPECT_EQ(BuildingConfig::getBuildingConfig(101800, 0)->getType(), 1);
    EXPECT_EQ(BuildingConfig::getBuildingConfig(101800, 3), nullptr);
    // Ids beyond 32 bits are absent, not wrapped.
    EXPECT_EQ(BuildingConfig::getBuildingConfig(INT_MAX, 2), nullptr);
    EXPECT_EQ(BuildingConfig::getBuildingConfig(INT_MIN, 0), nullptr);
    EXPECT_EQ(BuildingConfig::getBuildingConfigs().size(), 4u);
}

TEST_F(BuildingConfigTest, RowWithoutAttributesReadsDefaults) {
    BuildingConfig config;
    config.fromValueMap({});
    EXPECT_EQ(config.getId(), 0);
    EXPECT_EQ(config.getBuild(), "");
    EXPECT_EQ(config.getTime(), 0);
    EXPECT_EQ(config.getPower(), 0);
    EXPECT_DOUBLE_EQ(config.getHelpTime(), 0.0);
    EXPECT_DOUBLE_EQ(config.getDollar(), 0.0);
    EXPECT_TRUE(config.getPreBuildingConditions().empty());
    EXPECT_TRUE(config.getPreItemConditions().empty());
    EXPECT_EQ(config.getPara1Vector(), std::vector<double>{0.0});
    EXPECT_EQ(config.getPara4Vector(), std::vector<double>{0.0});
    EXPECT_TRUE(config.getDepositConfigs().empty());
}

TEST_F(BuildingConfigTest, AttributesConvertAsTheirTypes) {
    BuildingConfig config;
    config.fromValueMap({{"id", "101805"}, {"wood", "12abc"}, {"food", "abc"}, {"iron", "-7"}, {"gold", "3"},
                         {"stone", "4"}, {"time", "60"}, {"time_train", "5"}, {"exp", "9"},
                         {"power", "5000000000"}, {"num", "2"}, {"destroy_time", "30"}, {"reward", "8"},
                         {"help_time", "45"}, {"para1", "5;"}, {"para_extra", "a|b"}, {"dollar", "4.99"}});
    EXPECT_EQ(config.getWood(), 12);
    EXPECT_EQ(config.getFood(), 0);
    EXPECT_EQ(config.getIron(), -7);
    EXPECT_EQ(config.getPower(), 5000000000LL);
    EXPECT_DOUBLE_EQ(config.getHelpTime(), 45.0);
    EXPECT_EQ(config.getPara1Vector(), (std::vector<double>{5.0, 0.0}));
    EXPECT_EQ(config.getParaExtra(), "a|b");
    EXPECT_DOUBLE_EQ(config.getDollar(), 4.99);
    EXPECT_EQ(config.getNum(), 2);
    EXPECT_EQ(config.getDestroyTime(), 30);
}

TEST_F(BuildingConfigTest, ConditionPairsComeFromPiecesOfAtLeastTwoNumbers) {
    using Pairs = std::vector<std::pair<int, int>>;
    const struct {
        const char* text;
        Pairs pairs;
    } cases[] = {
        {"", {}},
        {"101800;5|102000;3|7", {{101800, 5}, {102000, 3}}},
        {"101800;5;9", {{101800, 5}}},
        {"7|", {}},
        {"1;|x;2", {{1, 0}, {0, 2}}},
    };
    for (const auto& c : cases) {
        BuildingConfig config;
        config.fromValueMap({{"build", c.text}, {"item", c.text}});
        Pairs buildings;
        for (const auto& p : config.getPreBuildingConditions()) buildings.emplace_back(p.type, p.level);
        Pairs items;
        for (const auto& p : config.getPreItemConditions()) items.emplace_back(p.itemId, p.count);
        EXPECT_EQ(buildings, c.pairs) << c.text;
        EXPECT_EQ(items, c.pairs) << c.text;
        EXPECT_EQ(config.getBuild(), c.text);
    }
}

TEST_F(BuildingConfigTest, GoldStoreOffersFollowTheShortestParameterList) {
    BuildingConfig store;
    store.fromValueMap({{"type", "102900"}, {"para1", ""}, {"para2", "1;2;3"}, {"para3", "4;5"}, {"para4", "0.1;0.2"}});
    ASSERT_EQ(store.getDepositConfigs().size(), 1u);
    const DepositConfig& offer = store.getDepositConfigs()[0];
    EXPECT_DOUBLE_EQ(offer.para1, 0.0);
    EXPECT_DOUBLE_EQ(offer.para2, 1.0);
    EXPECT_DOUBLE_EQ(offer.para3, 4.0);
    EXPECT_DOUBLE_EQ(offer.para4, 0.1);

    BuildingConfig full;
    full.fromValueMap({{"type", "102900"}, {"para1", "100;200"}, {"para2", "1;2"}, {"para3", "3600;7200"},
                       {"para4", "0.05;0.08"}});
    ASSERT_EQ(full.getDepositConfigs().size(), 2u);
    EXPECT_DOUBLE_EQ(full.getDepositConfigs()[1].para1, 200.0);
    EXPECT_DOUBLE_EQ(full.getDepositConfigs()[1].para4, 0.08);

    BuildingConfig other;
    other.fromValueMap({{"type", "101800"}, {"para1", "1;2"}, {"para2", "1;2"}, {"para3", "1;2"}, {"para4", "1;2"}});
    EXPECT_TRUE(other.getDepositConfigs().empty());
}

TEST_F(BuildingConfigTest, ActualTimesTakeTheFlatCutThenTheSpeedUp) {
    const struct {
        int flat;
        double percent;
        double seconds;
    } cases[] = {
        {0, 0.0, 60.0}, {100, 300.0, 0.0}, {60, 0.0, 0.0}, {20, 60.0, 25.0}, {-30, -50.0, 60.0}, {0, 100.0, 30.0},
    };
    BuildingConfig config;
    config.fromValueMap({{"time", "60"}, {"destroy_time", "60"}});
    for (const auto& c : cases) {
        EffectDataManager::getInstance()->resetAllData();
        giveEffect(BuildingConfig::EFFECT_BUILD_TIME_VALUE, c.flat, 0.0);
        giveEffect(BuildingConfig::EFFECT_BUILD_TIME_PERCENT, 0, c.percent);
        EXPECT_DOUBLE_EQ(config.getActualTime(), c.seconds) << c.flat << " " << c.percent;
        EXPECT_DOUBLE_EQ(config.getActualDestroyTime(), c.seconds) << c.flat << " " << c.percent;
    }
}

TEST_F(BuildingConfigTest, ResourceCostsByTypeAndNothingOutsideTheFive) {
    BuildingConfig config;
    config.fromValueMap({{"wood", "1"}, {"iron", "2"}, {"food", "3"}, {"gold", "4"}, {"stone", "5"}});
    for (int type = 1; type <= 5; ++type) EXPECT_EQ(config.getResource(static_cast<ResourceType>(type)), type);
    EXPECT_EQ(config.getResource(static_cast<ResourceType>(0)), 0);
    EXPECT_EQ(config.getResource(static_cast<ResourceType>(6)), 0);
    EXPECT_EQ(config.getResource(static_cast<ResourceType>(-1)), 0);
}

TEST_F(BuildingConfigTest, PushedRowReplacesWhileHoldersKeepTheOldRecord) {
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME, {level(101900, 2, {{"wood", "100"}})}));
    BuildingConfig::loadBuildingConfig();
    const auto held = BuildingConfig::getBuildingConfig(101901);
    BuildingConfig::addBuildingConfig({{"id", 101901}, {"type", 101900}, {"level", 2}, {"wood", 250}});
    EXPECT_EQ(BuildingConfig::getBuildingConfig(101901)->getWood(), 250);
    EXPECT_EQ(held->getWood(), 100);
    // A later load keeps what is stored.
    BuildingConfig::loadBuildingConfig();
    EXPECT_EQ(BuildingConfig::getBuildingConfig(101901)->getWood(), 250);
}

TEST_F(BuildingConfigTest, PreBuildingsNeedEachTypeAtItsLowestLevel) {
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME, {level(101800, 2, {{"build", "100900;2|102000;1"}}),
                                                             level(101800, 1), level(101900, 1, {{"build", "9"}})}));
    BuildingConfig::loadBuildingConfig();
    // Missing level, no conditions, only malformed conditions: valid.
    EXPECT_TRUE(BuildingConfig::isPreBuildingsValid(101800, 5));
    EXPECT_TRUE(BuildingConfig::isPreBuildingsValid(101800, 1));
    EXPECT_TRUE(BuildingConfig::isPreBuildingsValid(101900, 1));
    // No building data: nothing stands.
    EXPECT_FALSE(BuildingConfig::isPreBuildingsValid(101800, 2));

    const struct {
        std::map<int, int> highest;
        bool valid;
    } cases[] = {
        {{}, false},
        {{{100900, 2}}, false},
        {{{100900, 1}, {102000, 4}}, false},
        {{{100900, 2}, {102000, 1}}, true},
        {{{100900, 9}, {102000, 9}}, true},
    };
    for (const auto& c : cases) {
        BuildingConfig::setHighestLevelFunction([&c](int type) {
            auto found = c.highest.find(type);
            return found == c.highest.end() ? 0 : found->second;
        });
        EXPECT_EQ(BuildingConfig::isPreBuildingsValid(101800, 2), c.valid) << c.highest.size();
    }
}

TEST_F(BuildingConfigTest, ProducersAreResourceBuildingsAndNothingIsDefense) {
    for (int type : {101800, 101900, 102000, 102500, 102900, 100900}) {
        BuildingConfig config;
        config.fromValueMap({{"type", std::to_string(type)}});
        EXPECT_EQ(config.isResource(), type != 102900 && type != 100900) << type;
        EXPECT_FALSE(config.isDefense());
    }
}

TEST_F(BuildingConfigTest, UpgradeIsLockedOnlyAboveThePlayersHighestPurchase) {
    BuildingConfig config;
    config.fromValueMap({{"dollar", "4.99"}});
    UserDataManager* users = UserDataManager::getInstance();
    users->resetAllData();
    EXPECT_FALSE(config.isLockForUpgrade());  // the user data has not arrived

    users->addUserData({{"purchase_price_max", 0.99}});
    EXPECT_TRUE(config.isLockForUpgrade());
    users->addUserData({{"purchase_price_max", 4.99}});
    EXPECT_FALSE(config.isLockForUpgrade());
}
