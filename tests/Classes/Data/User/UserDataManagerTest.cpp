// The account extras: box contents by item id (and the item rows that show
// them), favourites and gift on-sale ids per player, the own on-sale ids, the
// push switches, the account record and what a reset keeps.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Config/Notification/NotificationDesc.h"
#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "View/Widget/ItemWidget.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The store is a single object shared by the tests, so it is reset on both sides of each one. The
// reset keeps the deposit, the push switches and the gift on-sale ids, so a test must not count on
// those being empty at its start.
class UserDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { store()->resetAllData(); }
    void TearDown() override {
        store()->resetAllData();
        emptyTablesAtTheEngineReset();
    }
    static UserDataManager* store() { return UserDataManager::getInstance(); }
    // Builds a box whose reward is one item. The argument gold is that item's id, and the amount
    // is fixed at 2.
    static Value box(int id, int gold) {
        return Value(ValueMap{{"id", Value(id)}, {"reward_content", Value(ValueMap{{"item_array", Value(ValueVector{
                                                     Value(ValueMap{{"id", Value(gold)}, {"nums", Value(2)}})})}})}});
    }
};

}  // namespace

TEST_F(UserDataManagerTest, ABoxListReplacesTheBoxesAndALaterEntryRefillsItsRecord) {
    // Five elements give two boxes. The map without an id and the plain 5 are skipped, 301 comes
    // with an empty reward, and the second 300 refills the first, so that box ends with item 1002.
    store()->addItemBoxes({box(300, 1001), Value(ValueMap{{"reward_content", Value(ValueMap{})}}), box(300, 1002),
                           Value(ValueMap{{"id", Value(301)}, {"reward_content", Value(ValueMap{})}}), Value(5)});
    ASSERT_EQ(store()->getItemBoxes().size(), 2u);
    const std::shared_ptr<ItemBoxData> held = store()->getItemBox(300);
    ASSERT_NE(held, nullptr);
    // The item rows of a chest read the box through the production services.
    EXPECT_EQ(ItemRowServices::get().chestLines(300), (std::vector<std::pair<int, int>>{{1002, 2}}));
    // The box itself exists while its content is null, so code that reads a box must check
    // rewardContent before using it.
    EXPECT_EQ(store()->getItemBox(301)->rewardContent, nullptr) << "an empty reward gives no content";
    EXPECT_TRUE(ItemRowServices::get().chestLines(301).empty());

    store()->addItemBoxes({box(302, 1003)});
    EXPECT_EQ(store()->getItemBox(300), nullptr) << "a box the last list did not name is gone";
    EXPECT_NE(store()->getItemBox(302), nullptr);
}

TEST_F(UserDataManagerTest, FavouritesAndGiftOnSaleIdsArePerPlayerAndReplacedWhole) {
    // One answer can carry both lists for the player in target_uid, but a missing list is treated
    // differently: the favourites are emptied, the on-sale ids are kept.
    store()->addGiftFavorites({{"target_uid", Value("p9")}, {"favorites", Value(ValueVector{Value(1), Value(2)})},
                               {"on_sale_ids", Value(ValueVector{Value(7)})}});
    EXPECT_EQ(store()->getGiftFavorites("p9"), (std::set<int>{1, 2}));
    EXPECT_TRUE(store()->isGiftModeOnSale("p9", 7));
    EXPECT_FALSE(store()->isGiftModeOnSale("p8", 7));

    store()->addGiftFavorites({{"target_uid", Value("")}, {"favorites", Value(ValueVector{Value(5)})}});
    EXPECT_TRUE(store()->getGiftFavorites("").empty()) << "an empty receiver changes nothing";

    store()->addGiftFavorites({{"target_uid", Value("p9")}});
    EXPECT_TRUE(store()->getGiftFavorites("p9").empty()) << "no favourites: an empty set";
    EXPECT_TRUE(store()->isGiftModeOnSale("p9", 7)) << "no on-sale ids: the old ones stay";
    EXPECT_TRUE(store()->getGiftFavorites("never").empty());

    store()->addOnSaleItemIds({{"on_sale_ids", Value(ValueVector{Value(4), Value(6)})}});
    store()->addOnSaleItemIds({{"item_list", Value(ValueVector{})}});
    EXPECT_TRUE(store()->isOnSaleItem(6)) << "an answer without the key keeps the set";
    // Here the key is present with an empty list, and that clears the set, unlike the answer
    // before it.
    store()->addOnSaleItemIds({{"on_sale_ids", Value(ValueVector{})}});
    EXPECT_FALSE(store()->isOnSaleItem(6));
}

TEST_F(UserDataManagerTest, PushSwitchesStartAtTwoForEveryConfiguredKindAndTakeTheListByPosition) {
    // The rows have ids 10, 11 and 12 and kinds 0, 1 and 2. The switches are keyed by the kind in
    // type1, not by the row id.
    for (int kind = 0; kind < 3; ++kind) NotificationDesc::addNotificationDesc({{"id", 10 + kind}, {"type1", kind}});
    // The list carries no kinds, so position 0 sets kind 0 to 0 and position 1 sets kind 1 to 1.
    // Kind 2 lies past its end and keeps the starting value 2.
    store()->addNotificationSettings({{"push", Value(ValueVector{Value(0), Value(1)})}});
    EXPECT_EQ(store()->getNotificationSettings(), (std::map<int, int>{{0, 0}, {1, 1}, {2, 2}}));
    store()->addNotificationSettings({{"translate", Value(ValueMap{})}});
    EXPECT_EQ(store()->getNotificationSettings().size(), 3u) << "without \"push\" nothing changes";
    // No row configures kind 9, and reading it gives the same 2 as a kind that was not switched
    // yet.
    EXPECT_EQ(store()->getNotificationSetting(9), 2);
    store()->setNotificationSetting(2, 1);
    EXPECT_EQ(store()->getNotificationSetting(2), 1);
}

TEST_F(UserDataManagerTest, TheAccountRecordIsRefilledAndAResetKeepsOnlyTheDepositSwitchesAndGiftSales) {
    store()->addUserData({{"id", Value("u1")}, {"register_time", Value(1700000000)}, {"purchase_sum", Value(9.5)}});
    const std::shared_ptr<UserData> user = store()->getUserData();
    ASSERT_NE(user, nullptr);
    // The second answer names neither register_time nor purchase_sum, so both go back to 0. An
    // answer is a whole record, not a set of changes.
    store()->addUserData({{"id", Value("u1")}, {"purchase_price_max", Value(4.99)}});
    EXPECT_EQ(store()->getUserData(), user) << "refilled in place";
    EXPECT_EQ(user->getId(), "u1");
    EXPECT_EQ(user->getRegisterTime(), 0) << "every field is set, the default when absent";
    EXPECT_DOUBLE_EQ(user->getPurchaseSum(), 0.0);
    EXPECT_DOUBLE_EQ(user->getPurchasePriceMax(), 4.99);

    // An empty map is enough to create a record. The checks after the reset need these records to
    // exist first, or a null would prove nothing.
    store()->addDepositData({});
    store()->addOnlinePrizeData({});
    store()->setNotificationSetting(0, 1);
    store()->addGiftFavorites({{"target_uid", Value("p9")}, {"on_sale_ids", Value(ValueVector{Value(7)})}});
    store()->addItemBoxes({box(300, 1001)});
    store()->resetAllData();
    // The store lets go of its record here, but the one held in user lives on through its shared
    // pointer. Code that keeps such a pointer over a reset goes on reading the old account.
    EXPECT_EQ(store()->getUserData(), nullptr);
    EXPECT_EQ(store()->getOnlinePrizeData(), nullptr);
    EXPECT_EQ(store()->getFirstPurchaseGiftData(), nullptr);
    EXPECT_EQ(store()->getItemBox(300), nullptr);
    EXPECT_NE(store()->getDepositData(), nullptr);
    EXPECT_EQ(store()->getNotificationSetting(0), 1);
    EXPECT_TRUE(store()->isGiftModeOnSale("p9", 7));
    store()->addOnlinePrizeData({});
    EXPECT_NE(store()->getOnlinePrizeData(), nullptr) << "the next fill makes a fresh record";
}
