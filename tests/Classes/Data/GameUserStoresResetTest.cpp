#include <gtest/gtest.h>

#include "Data/Building/BattleDataManager.h"
#include "Data/Building/CasinoData.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(GameUserStoresResetTest, TheResetEmptiesTheCityHeroAndEventStoresAndTheCasino) {
    EventDataManager::getInstance()->addEventInfoDatas({Value(ValueMap{{"type", 1}})});
    const auto alarms = BattleDataManager::getInstance()->getSentryAlarmPageData();
    alarms->fromValueMap({{"page", 0}, {"list", ValueVector{Value(ValueMap{{"id", 1}})}}});
    PrisonDataManager::getInstance()->addPrisonData({{"capture_uid", "u1"}, {"id", 1}});
    PrisonDataManager::getInstance()->addKillingHeroes("p1", {Value(ValueMap{{"id", 1}})});
    CasinoData::setCasinoData({{"user_casino", ValueMap{{"chips", ValueMap{{"1", 9}}}}}});
    EquipmentDataManager::getInstance()->addEquipmentData({{"id", 1}, {"equipment_id", 5}});

    GameUser::getInstance()->resetAllData();

    EXPECT_TRUE(EventDataManager::getInstance()->getEventInfoDatas()->empty());
    EXPECT_TRUE(BattleDataManager::getInstance()->getSentryAlarmPageData()->getMarchQueue().empty());
    EXPECT_EQ(alarms->getMarchQueue().size(), 1u);  // a holder's old list stays valid
    EXPECT_TRUE(PrisonDataManager::getInstance()->getPrisonDatas().empty());
    EXPECT_EQ(PrisonDataManager::getInstance()->getKillingHeroList("p1"), nullptr);
    // Chips never carry over to the next account.
    EXPECT_EQ(CasinoData::getCasinoData(), nullptr);
    EXPECT_TRUE(EquipmentDataManager::getInstance()->getEquipmentDatas().empty());
}

}  // namespace
