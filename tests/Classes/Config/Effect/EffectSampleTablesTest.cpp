/*
 * Checks the sample tables against each other instead of checking the code on rows made up for a
 * test. The fixture loads the sample file first and then fills the buff, status and effect tables
 * from it. The tests follow the ids from buff to status to effect, and from effect to soldier, so
 * a row that names an unknown id fails with that id in the message.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Config/ConfigController.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Effect/EffectDesc.h"
#include "Config/Effect/StatusConfig.h"
#include "../TableDatabaseFile.h"

namespace {
class EffectSampleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.loadSample());
        CityBuffDesc::loadCityBuffDesc();
        StatusConfig::loadStatusConfig();
        EffectDesc::loadEffectDesc();
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
    }

    TableDatabaseFile file;
};
}  // namespace

// Every buff is made of known statuses, every status of known effects.
TEST_F(EffectSampleTablesTest, BuffsStatusesAndEffectsReferToEachOther) {
    ASSERT_FALSE(CityBuffDesc::getCityBuffDescs().empty());
    for (const auto& buff : CityBuffDesc::getCityBuffDescs()) {
        SCOPED_TRACE(buff.first);
        // A single 0 is what an empty or absent content column gives, so this means that the buff
        // names at least one item.
        EXPECT_NE(buff.second->getItemIds(), std::vector<int>{0});
        for (int statusId : buff.second->getStatusIds()) {
            const auto status = StatusConfig::getStatusConfig(statusId);
            ASSERT_NE(status, nullptr) << statusId;
            for (int effectId : status->getEffectIds()) EXPECT_NE(EffectDesc::getEffectDesc(effectId), nullptr) << effectId;
        }
    }
}

// The effects that the troop, building and research rules read are described
// and write their values.
TEST_F(EffectSampleTablesTest, TheRuleEffectsHaveAValueText) {
    const auto arms = ConfigController::getInstance()->getConfigDataMap("arms");
    for (int effectId : {2000, 2001, 2010, 2011, 3000, 3010, 3030, 3040, 3070, 10010}) {
        SCOPED_TRACE(effectId);
        const auto desc = EffectDesc::getEffectDesc(effectId);
        ASSERT_NE(desc, nullptr);
        EXPECT_FALSE(desc->getEffectText(1500.0).empty());
        // Without an "arms" table the soldier ids cannot be checked, but the value texts above
        // still are.
        if (!arms) continue;
        for (int soldier : desc->getSoldierIds()) {
            // A 0 stands for an empty soldier column or piece and is no id to look up.
            if (soldier != 0) {
                EXPECT_EQ(arms->count(std::to_string(soldier)), 1u) << soldier;
            }
        }
    }
}
