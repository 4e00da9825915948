// The alliance store's wars, shop (stock, contributions, purchases, starred
// items), gifts, embassy and reinforcement records, recommended alliances and
// news.
#include "Data/Alliance/AllianceDataManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Data/GameUser.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Makes the player "me" a member of alliance "A" before each test. The store uses this to find the
// own alliance, on which both the war tags and the loyalty points depend.
class AllianceStoreShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = AllianceDataManager::getInstance();
        GameUser::getInstance()->setId("me");
        store->addMemberInfo({{"id", "me"}, {"alliance_id", "A"}, {"privilege", 3}});
    }
    // A war as the server sends it. With "A" as attacker it is tagged as an attack, with another
    // alliance such as "B" as a defence.
    static Value war(int id, const std::string& attacker) {
        return Value(ValueMap{{"id", id}, {"att_alliance_id", attacker}});
    }
    // Ids of the stored wars, as a set that compares in one step.
    std::set<int> wars() const {
        std::set<int> out;
        for (const auto& entry : *store->getAllianceWarDatas()) out.insert(entry.first);
        return out;
    }

    AllianceDataManager* store = nullptr;
};

TEST_F(AllianceStoreShopTest, AWarListReplacesTheMapWhileAHolderKeepsTheOld) {
    store->addAllianceWarData(war(9, "A").asValueMap());
    const auto before = store->getAllianceWarDatas();
    // Two of the four elements are dropped: the text, which is no map, and the war without an id.
    // Wars 1 and 2 remain.
    store->addAllianceWarDatas({war(1, "A"), Value("x"), war(2, "B"), Value(ValueMap{{"att_alliance_id", "A"}})});
    EXPECT_EQ(wars(), (std::set<int>{1, 2}));
    // The list went into a new map, so a caller still holding or iterating the previous one sees
    // war 9 unchanged.
    EXPECT_EQ(before->count(9), 1u);
    EXPECT_EQ(before->size(), 1u);
}

TEST_F(AllianceStoreShopTest, AnUpdateChangesOnlyAStoredWarAndARemovalOfAnUnknownOneNothing) {
    // An update for a war that isn't stored must not create it; adding is left to
    // addAllianceWarData.
    store->updateAllianceWarData(war(5, "A").asValueMap());
    EXPECT_TRUE(wars().empty());
    store->addAllianceWarData(war(5, "A").asValueMap());
    const auto held = store->getAllianceWarData(5);
    ASSERT_NE(held, nullptr);
    store->updateAllianceWarData(war(5, "B").asValueMap());
    // The same object is refilled, so holders see the change: the attacker is now "B" and the tag
    // turns from attack to defence.
    EXPECT_EQ(store->getAllianceWarData(5), held);
    EXPECT_EQ(held->getWarTag(), WAR_TAG_DEFENCE);
    store->addAllianceWarData(war(5, "A").asValueMap());
    EXPECT_EQ(store->getAllianceWarData(5), held) << "added again in place";
    store->removeAllianceWarData(77);
    EXPECT_EQ(wars(), (std::set<int>{5}));
    store->removeAllianceWarData(5);
    EXPECT_EQ(store->getAllianceWarData(5), nullptr);
}

// The result for a tag is a separate map, but its entries point to the stored records, so a change
// to a war is visible through both.
TEST_F(AllianceStoreShopTest, WarsByTagShareTheStoredRecords) {
    store->addAllianceWarDatas({war(1, "A"), war(2, "B"), war(3, "A")});
    const AllianceDataManager::WarMap attacks = store->getAllianceWarDatas(WAR_TAG_ATTACK);
    EXPECT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks.at(1), store->getAllianceWarData(1));
    EXPECT_EQ(store->getAllianceWarDatas(WAR_TAG_DEFENCE).size(), 1u);
    // The new list replaces all three wars, and its one war is an attack, so nothing is left for
    // the defence tag.
    store->addAllianceWarDatas({war(1, "A")});
    EXPECT_TRUE(store->getAllianceWarDatas(WAR_TAG_DEFENCE).empty());
}

TEST_F(AllianceStoreShopTest, AMemberMarchIsFoundOnTheLowestWarDetailPage) {
    const auto march = [](int id, int head) { return Value(ValueMap{{"id", id}, {"head", head}}); };
    store->getWarDetailPageData().fromValueMap({{"page", 3}, {"queue_list", ValueVector{march(7, 30)}}});
    // March 7 is on both pages, with head 30 on page 3 and head 11 on page 1. Page 3 was read
    // first, yet the lower page number decides.
    store->getWarDetailPageData().fromValueMap({{"page", 1}, {"queue_list", ValueVector{march(8, 10), march(7, 11)}}});
    ASSERT_NE(store->getWarDetailData(7), nullptr);
    EXPECT_EQ(store->getWarDetailData(7)->getHead(), 11);
    EXPECT_EQ(store->getWarDetailData(99), nullptr);
}

TEST_F(AllianceStoreShopTest, TheStockAndTheLoyaltyPointsOfTheOwnAlliance) {
    // The own alliance must be cached first, because loyalty points are written to its record and
    // are otherwise dropped.
    store->addAlianceData({{"id", "A"}});
    store->addInventories({{"points", 120}, {"inventory", ValueVector{Value(ValueMap{{"id", 1}, {"item_id", 50}})}}});
    EXPECT_EQ(store->getAllianceData()->getLoyaltyPoints(), 120);
    ASSERT_NE(store->getInventory(1), nullptr);
    // Both lookups lead to one shared record: by its own id 1 and by the item id 50.
    EXPECT_EQ(store->getInventoryByItemId(50), store->getInventory(1));
    EXPECT_EQ(store->getInventoryByItemId(51), nullptr);

    const auto held = store->getInventories();
    // Points and stock are handled separately, so an answer with points alone leaves even the
    // pointer to the stock the same.
    store->addInventories({{"points", 80}});
    EXPECT_EQ(store->getAllianceData()->getLoyaltyPoints(), 80);
    EXPECT_EQ(store->getInventories(), held) << "no \"inventory\": the stock stays";

    struct Case {
        const char* name;
        Value inventory;
        std::size_t entries;
    };
    // Once the "inventory" key is present the stock is replaced, even if the value is no list, in
    // which case it becomes empty. In the last case the number and the element without an id are
    // skipped, and the two elements with id 2 share one entry.
    const std::vector<Case> cases = {
        {"an empty list", Value(ValueVector{}), 0},
        {"a text", Value("x"), 0},
        {"one id twice and a number",
         Value(ValueVector{Value(ValueMap{{"id", 2}, {"item_nums", 1}}), Value(3), Value(ValueMap{{"id", 2}, {"item_nums", 4}}),
                           Value(ValueMap{{"item_id", 9}})}),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->addInventories({{"inventory", c.inventory}});
        EXPECT_EQ(store->getInventories()->size(), c.entries);
        // The stock fetched earlier still has its one entry, since each replacement builds a new
        // map.
        EXPECT_EQ(held->size(), 1u);
    }
    EXPECT_EQ(store->getInventory(2)->getItemNums(), 4) << "updated in place by the later element";
}

// Without a cached record for "A", getAllianceData() still returns something readable with 0
// points, and no record for "A" is created. Adding "B" afterwards checks that the 120 points
// didn't leak into a default from which new records start.
TEST_F(AllianceStoreShopTest, PointsForAnUncachedOwnAllianceReachNoSharedRecord) {
    store->addInventories({{"points", 120}});
    EXPECT_EQ(store->getAllianceData()->getLoyaltyPoints(), 0);
    EXPECT_EQ(store->getAllianceData("A"), nullptr);
    store->addAlianceData({{"id", "B"}});
    EXPECT_EQ(store->getAllianceData("B")->getLoyaltyPoints(), 0);
}

TEST_F(AllianceStoreShopTest, ContributionsComeByPointsThenByName) {
    const auto entry = [](int points, const char* name) {
        return Value(ValueMap{{"valid_add_contribution", points}, {"nickname", name}});
    };
    // Higher points come first, and equal points are ordered by name with case counting: "Bob"
    // precedes "bob" because capital letters sort lower. The number 1 is skipped, while the
    // negative contribution is kept and comes last.
    store->addMemberContributions({entry(50, "bob"), entry(80, "Al"), Value(1), entry(50, "Bob"), entry(-5, "Cy")});
    std::vector<std::pair<int, std::string>> order;
    for (const auto& c : *store->getMemberContributions()) order.emplace_back(c->getContribution(), c->getNickname());
    EXPECT_EQ(order, (std::vector<std::pair<int, std::string>>{{80, "Al"}, {50, "Bob"}, {50, "bob"}, {-5, "Cy"}}));
}

TEST_F(AllianceStoreShopTest, PurchasesKeepTheServersOrderAndStarredItemsTheirItemId) {
    // Item 3 stays ahead of item 1, so purchases are not sorted by id, and the text between them
    // is dropped.
    store->addPurchaseHistories({Value(ValueMap{{"item_id", 3}}), Value("x"), Value(ValueMap{{"item_id", 1}})});
    ASSERT_EQ(store->getPurchaseHistories()->size(), 2u);
    EXPECT_EQ(store->getPurchaseHistories()->at(0)->getItemId(), 3);
    EXPECT_EQ(store->getPurchaseHistories()->at(1)->getItemId(), 1);

    // Starred items are keyed by item_id. The element with only an "id" is ignored and the
    // repeated item 4 is stored once, so three elements give one entry.
    store->addFavoriteItems({Value(ValueMap{{"item_id", 4}}), Value(ValueMap{{"id", 5}}), Value(ValueMap{{"item_id", 4}})});
    EXPECT_EQ(store->getFavoriteItems()->size(), 1u);
    const auto held = store->getFavoriteItem(4);
    ASSERT_NE(held, nullptr);
    store->addFavoriteItem({{"id", 6}});
    EXPECT_EQ(store->getFavoriteItems()->size(), 1u);
    // Starring an item again refills its record and keeps the pointer a caller may hold.
    store->addFavoriteItem({{"item_id", 4}});
    EXPECT_EQ(store->getFavoriteItem(4), held);
    EXPECT_EQ(store->getFavoriteItem(5), nullptr);
}

TEST_F(AllianceStoreShopTest, OneGiftPerIdInTheOrderFirstReceived) {
    const auto gift = [](int id, int type) { return Value(ValueMap{{"id", id}, {"gift_type", type}}); };
    // The second gift 5 updates the first one's type from 1 to 3 but keeps its place ahead of 7.
    // The number and the gift without an id are skipped.
    store->addAllianceGiftDatas({gift(5, 1), gift(7, 2), Value(3), gift(5, 3), Value(ValueMap{{"gift_type", 4}})});
    const auto& gifts = *store->getAllianceGiftDatas();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].first, 5);
    EXPECT_EQ(gifts[0].second->getGiftType(), 3);
    EXPECT_EQ(gifts[1].first, 7);

    // As with wars, an update for an unknown id adds nothing.
    store->updateAllianceGiftData(gift(9, 1).asValueMap());
    EXPECT_EQ(store->getAllianceGiftDatas()->size(), 2u);
    EXPECT_EQ(store->getAllianceGiftData(9), nullptr);
    store->updateAllianceGiftData(gift(7, 8).asValueMap());
    EXPECT_EQ(store->getAllianceGiftData(7)->getGiftType(), 8);
}

// A caller may fetch these two records before any data arrives and keep them, as later answers
// fill the same objects.
TEST_F(AllianceStoreShopTest, TheEmbassyAndReinforcementRecordsAreRefilledInPlace) {
    const auto embassy = store->getEmbassyData();
    store->addEmbassyData({{"reinforcement", 3}, {"soldiers", ValueMap{{"1001", 3}}}});
    EXPECT_EQ(store->getEmbassyData(), embassy);
    EXPECT_EQ(embassy->getSoldiers().size(), 1u);
    const auto reinforce = store->getReinforceData();
    store->addReinforceData({{"reinforcement", 4}, {"reinforcement_max", 10}});
    EXPECT_EQ(store->getReinforceData(), reinforce);
    EXPECT_EQ(reinforce->getReinforcementMax(), 10);
}

TEST_F(AllianceStoreShopTest, RecommendationsAndNewsAreRefilledInPlaceFromTheirLists) {
    // The reference is taken before the first fill and used to the end, so the list must be
    // emptied and refilled rather than replaced by another.
    const AllianceDataManager::AllianceList& recommended = store->getRecommendList();
    store->addRecommendList({{"alliance_list", ValueVector{Value(ValueMap{{"id", "R1"}}), Value(1), Value(ValueMap{{"id", "R2"}})}}});
    ASSERT_EQ(recommended.size(), 2u);
    EXPECT_EQ(recommended[1]->getId(), "R2");
    store->addRecommendList({{"alliance_list", "x"}});
    EXPECT_TRUE(recommended.empty());
    // Filled again so that the next call, which has no "alliance_list" key, has something to
    // empty. This differs from the stock, which stays when its key is absent.
    store->addRecommendList({{"alliance_list", ValueVector{Value(ValueMap{{"id", "R1"}})}}});
    store->addRecommendList({});
    EXPECT_TRUE(recommended.empty());

    const auto news = [](int id, int newsId) { return Value(ValueMap{{"id", id}, {"news_id", newsId}}); };
    store->addNews({{"news_list", ValueVector{news(1, 10), news(2, 20), news(1, 11)}}});
    ASSERT_EQ(store->getNews().size(), 2u);
    EXPECT_EQ(store->getNews().at(1)->getNewsId(), 11) << "of two entries with one id the later wins";
    // A map where a list belongs counts as no entries and clears the stored news.
    store->addNews({{"news_list", ValueMap{}}});
    EXPECT_TRUE(store->getNews().empty());
}

}  // namespace
