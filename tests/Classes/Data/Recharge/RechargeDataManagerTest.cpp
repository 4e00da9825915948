// The shop store: packs read whole from their records and updated in place,
// the purchase limits and their text, the weekly window of the score.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/Recharge/PurchaseScore.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class RechargeDataManagerTest : public ::testing::Test {
protected:
    // The store is a singleton; init() empties it, so each test starts without packs. It runs
    // again in TearDown, together with restoring the clock and offset that the weekly window test
    // changes.
    void SetUp() override { store()->init(); }
    void TearDown() override {
        store()->init();
        engine::Clock::useSystemClock();
        GameUser::getInstance()->setTimeDiff(0);
    }
    static RechargeDataManager* store() { return RechargeDataManager::getInstance(); }
};

TEST_F(RechargeDataManagerTest, APushedPackUpdatesItsStoredRecordInPlace) {
    store()->addGiftBagData({{"id", Value(5)}, {"name", Value("old")}, {"num_bonus", Value(30)},
                             {"alliance_gift", Value(ValueVector{Value(ValueMap{{"gift_id", Value(9)}}), Value(3)})},
                             {"reward_content", Value(ValueMap{{"diamond", Value(100)}})}});
    std::shared_ptr<GiftBagData> held = store()->getGiftBagData(5);
    ASSERT_TRUE(held);
    ASSERT_EQ(held->getAllianceGifts().size(), 1u) << "the non-map element is skipped";
    EXPECT_EQ(held->getAllianceGifts()[0].giftId, 9);
    EXPECT_TRUE(held->getRewardContent());

    // The same id finds the stored pack, so the pointer taken above sees the changes. Absent keys
    // do not all behave alike: plain fields return to their defaults and the reward is dropped,
    // while the alliance gifts stay until a new list comes.
    store()->addGiftBagData({{"id", Value(5)}, {"name", Value("new")}, {"json", Value("dragon")}});
    EXPECT_EQ(store()->getGiftBagData(5), held);
    EXPECT_EQ(held->getName(), "new");
    EXPECT_EQ(held->getNumBonus(), 0) << "an absent key goes back to its default";
    EXPECT_EQ(held->getAllianceGifts().size(), 1u) << "a list stays unless given again";
    EXPECT_FALSE(held->getRewardContent());
    EXPECT_EQ(held->getButtonAnimation(), "dragon");
    // The "json" key supplies the button animation's name, and having one is what marks the pack
    // as animated.
    EXPECT_TRUE(held->hasAnimation());

    // A pack without an id has no key to be stored under, so the count stays at 1.
    store()->addGiftBagData({{"name", Value("no id")}});
    EXPECT_EQ(store()->getGiftBagDatas().size(), 1u);
    EXPECT_FALSE(store()->getGiftBagData(6));
}

TEST_F(RechargeDataManagerTest, AListReplacesEveryPackWithNewRecords) {
    store()->addGiftBagData({{"id", Value(1)}});
    std::shared_ptr<GiftBagData> old = store()->getGiftBagData(1);
    // Given in the order 3, 1, the packs come back as 1, 3 because the container is ordered by id.
    // The map without an id and the plain text are left out.
    store()->addGiftBagDatas({Value(ValueMap{{"id", Value(3)}}), Value(ValueMap{{"id", Value(1)}}),
                              Value(ValueMap{{"name", Value("without id")}}), Value("not a map")});
    std::vector<int> ids;
    for (const auto& entry : store()->getGiftBagDatas()) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    // Unlike a single push, a list builds new records even for ids already stored. Holding `old`
    // keeps its memory in use, so the new record cannot land on the same address and make this
    // check misleading.
    EXPECT_NE(store()->getGiftBagData(1), old);
    // An empty list is a full replacement too, and leaves no packs.
    store()->addGiftBagDatas({});
    EXPECT_TRUE(store()->getGiftBagDatas().empty());
}

TEST_F(RechargeDataManagerTest, TheLimitsAndTheRemainingCountPickTheMostRestrictiveScope) {
    struct Case {
        const char* name;
        int solo, server, globe;
        int soloLeft, serverLeft, globeLeft;
        int limit;
        int left;
        std::string text;
    };
    // A zero means that the scope sets no limit, so the smallest nonzero number counts: limits of
    // 5, 0 and 100 give 5. On equal remaining counts the wider scope names the text: 3, 3, 0 picks
    // the server's S100501, and 2, 2, 2 picks everyone's S100502. With nothing remaining the count
    // is 0 and the text empty, even when a limit is set.
    const Case cases[] = {
        {"player limit smallest", 5, 0, 100, 0, 0, 0, 5, 0, ""},
        {"server and player tie: server", 0, 0, 0, 3, 3, 0, 0, 3, "S100501"},
        {"everyone wins a tie", 0, 0, 0, 2, 2, 2, 0, 2, "S100502"},
        {"player alone", 0, 0, 0, 4, 0, 0, 0, 4, "S100500"},
        {"none left", 1, 1, 1, 0, 0, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiftBagData pack;
        pack.fromValueMap({{"num_solo", Value(c.solo)}, {"num_server", Value(c.server)}, {"num_globe", Value(c.globe)},
                           {"num_solo_available", Value(c.soloLeft)}, {"num_server_available", Value(c.serverLeft)},
                           {"num_globe_available", Value(c.globeLeft)}});
        EXPECT_EQ(pack.getLimitedNum(), c.limit);
        EXPECT_EQ(pack.isLimited(), c.limit > 0);
        EXPECT_EQ(pack.getLimitedAvailable(), c.left);
        // Without language texts the key itself is the text.
        EXPECT_EQ(pack.getLimitedAvailableText().substr(0, c.text.size()), c.text);
        // An empty expected prefix matches whatever text is returned, so the rows without text are
        // really tested by this line.
        EXPECT_EQ(pack.getLimitedAvailableText().empty(), c.text.empty());
    }
}

TEST_F(RechargeDataManagerTest, BothBannerImagesMakeAPackWindow) {
    GiftBagData pack;
    pack.fromValueMap({{"image1", Value("a")}});
    EXPECT_FALSE(pack.hasImage());
    // image1 has to be sent again, because each read resets the plain fields that are absent.
    pack.fromValueMap({{"image1", Value("a")}, {"image2", Value("b")}});
    EXPECT_TRUE(pack.hasImage());
}

TEST_F(RechargeDataManagerTest, TheWeeklyWindowIncludesBothEnds) {
    // Clock 1,000,000 plus offset 500 gives 1,000,500, exactly the end of the window, which still
    // counts as inside.
    engine::Clock::useManualClock(1'000'000);
    GameUser::getInstance()->setTimeDiff(500);
    store()->addPurchaseScore({{"week_starttime", Value(static_cast<int64_t>(900'000))},
                               {"week_endtime", Value(static_cast<int64_t>(1'000'500))}, {"score", Value(7)}});
    std::shared_ptr<PurchaseScore> score = store()->getPurchaseScore();
    EXPECT_EQ(score->getScore(), 7);
    EXPECT_TRUE(score->isWeekend());
    // One millisecond later the corrected time is 1,000,501, just past the end, so the window is
    // closed.
    engine::Clock::setMillis(1'000'001);
    GameUser::getInstance()->setTimeDiff(500);
    EXPECT_FALSE(score->isWeekend());
}

}  // namespace
