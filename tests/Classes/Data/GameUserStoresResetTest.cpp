/*
 * Checks that GameUser::resetAllData reaches beyond the user object into the other data
 * singletons. Each test follows the same path: it puts one record into several stores, calls the
 * reset once, then reads each store back through its own getInstance. The first test covers
 * events, sentry alarms, prison, casino and equipment, the second the alliance, mail, world and
 * chat stores. The stores are process-wide, so a record that outlived the reset would be seen by
 * the next player to log in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BattleDataManager.h"
#include "Data/Building/CasinoData.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(GameUserStoresResetTest, TheResetEmptiesTheCityHeroAndEventStoresAndTheCasino) {
    EventDataManager::getInstance()->addEventInfoDatas({Value(ValueMap{{"type", 1}})});
    // The alarm page is kept in a local so that the record from before the reset can be compared
    // with the one handed out after it.
    const auto alarms = BattleDataManager::getInstance()->getSentryAlarmPageData();
    alarms->fromValueMap({{"page", 0}, {"list", ValueVector{Value(ValueMap{{"id", 1}})}}});
    PrisonDataManager::getInstance()->addPrisonData({{"capture_uid", "u1"}, {"id", 1}});
    PrisonDataManager::getInstance()->addKillingHeroes("p1", {Value(ValueMap{{"id", 1}})});
    CasinoData::setCasinoData({{"user_casino", ValueMap{{"chips", ValueMap{{"1", 9}}}}}});
    EquipmentDataManager::getInstance()->addEquipmentData({{"id", 1}, {"equipment_id", 5}});

    // One call has to empty the five stores filled above; none of them is reset by hand here.
    GameUser::getInstance()->resetAllData();

    EXPECT_TRUE(EventDataManager::getInstance()->getEventInfoDatas()->empty());
    EXPECT_TRUE(BattleDataManager::getInstance()->getSentryAlarmPageData()->getMarchQueue().empty());
    EXPECT_EQ(alarms->getMarchQueue().size(), 1u);  // a holder's old list stays valid
    EXPECT_TRUE(PrisonDataManager::getInstance()->getPrisonDatas().empty());
    // A prison with no heroes under its id gives a null list, not an empty one, so callers must
    // test the pointer.
    EXPECT_EQ(PrisonDataManager::getInstance()->getKillingHeroList("p1"), nullptr);
    // Chips never carry over to the next account.
    EXPECT_EQ(CasinoData::getCasinoData(), nullptr);
    EXPECT_TRUE(EquipmentDataManager::getInstance()->getEquipmentDatas().empty());
}

// The next account starts without the last one's alliance, mail counts,
// world tiles and chat.
TEST(GameUserStoresResetTest, TheResetEmptiesTheAllianceMailWorldAndChatStores) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    MailDataManager::getInstance()->setMailCount(1, 4);
    const engine::ValueMap tile{{"x", 15}, {"y", 7}, {"server_id", 3}, {"type", TileData::City}};
    WorldDataManager::getInstance()->addTileDatas({{"map_data", engine::ValueVector{engine::Value(tile)}}});
    // The id is generated from x, y and server, here 15, 7 and 3, the same values as in the tile
    // record, so it finds the tile just added.
    const int64_t tileId = TileData::generateId({15, 7, 3});
    // Without this check the null lookup after the reset would also pass if the tile had never
    // been stored.
    ASSERT_NE(WorldDataManager::getInstance()->getTileData(tileId), nullptr);
    ChatDataManager::getInstance()->addWorldMessageData({{"id", "1001"}, {"type", 0}});
    ASSERT_FALSE(ChatDataManager::getInstance()->getWorldMessageDatas().empty());

    GameUser::getInstance()->resetAllData();

    EXPECT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
    EXPECT_EQ(MailDataManager::getInstance()->getMailCount(1), 0);
    EXPECT_EQ(WorldDataManager::getInstance()->getTileData(tileId), nullptr);
    EXPECT_TRUE(ChatDataManager::getInstance()->getWorldMessageDatas().empty());
}

}  // namespace
