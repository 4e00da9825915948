/*
 * Exercises GameUser as the session's central record: its single instance, what a reset renews and
 * what it keeps, the server clock, and the reading of a login record. The tests work on the
 * fixture's user, mostly by feeding maps to fromValueMap or the add methods and reading the
 * getters back. Clock tests set a manual clock first and then the time difference, because the
 * offset counts from the moment it is set. Container and account fields behave differently on a
 * reset, and the tests fix that boundary: containers are renewed, while the id, server, guide and
 * pin stay until the next login record.
 */
#include <gtest/gtest.h>

#include "GameUserFixture.h"

#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "Data/Village.h"
#include "core/Clock.h"

namespace {
class GameUserTest : public GameUserFixture {};

}  // namespace

// Four threads ask for the instance at once. Each writes only its own element of a vector that is
// never resized, so the writes need no lock.
TEST_F(GameUserTest, EveryThreadGetsTheOneInstance) {
    std::vector<GameUser*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = GameUser::getInstance(); });
    }
    // The joins must come before the comparison: they make the threads' writes visible here, and a
    // std::thread destroyed while still joinable ends the program.
    for (auto& thread : threads) thread.join();
    for (GameUser* instance : seen) EXPECT_EQ(instance, user);
}

// A reset swaps the village, hospital data and hospital queue for new objects and empties the
// lists, yet leaves id, server id and guide alone. Code that holds one of the old objects
// therefore has to fetch it again after a reset.
TEST_F(GameUserTest, ResetRenewsTheContainersAndKeepsThePlainFields) {
    user->setId("7");
    user->setServerId(3);
    user->setGuide(12);
    // Taken before the reset so that the later comparisons are by identity: a village merely
    // cleared in place would fail them.
    const auto village = user->getVillage();
    const auto hospital = user->getHospitalData();
    const auto healing = user->getHospitalQueue();
    ASSERT_TRUE(village && hospital && healing);
    user->addItem(itemRecord(5, 2));
    user->addMarchQueue({{"id", 1}, {"uid", "7"}});
    user->addTrainingQueue(
        {{"id", 2}, {"uid", "7"}, {"soldier_id", 1}, {"soldier_nums", 1}, {"process", 0}, {"status", 1}});
    user->addTips({{"has_capture", true}});
    ASSERT_NE(user->getItem(5), nullptr);

    user->resetAllData();

    EXPECT_NE(user->getVillage(), village);
    EXPECT_NE(user->getHospitalData(), hospital);
    EXPECT_NE(user->getHospitalQueue(), healing);
    EXPECT_TRUE(user->getVillage() && user->getHospitalData() && user->getHospitalQueue());
    EXPECT_TRUE(user->getItems().empty());
    EXPECT_TRUE(user->getMarchQueues().empty());
    EXPECT_TRUE(user->getTrainingQueues().empty());
    EXPECT_TRUE(user->getTips().empty());
    EXPECT_EQ(user->getId(), "7");
    EXPECT_EQ(user->getServerId(), 3);
    EXPECT_EQ(user->getGuide(), 12);
}

// The VIP record is replaced by a new object and is never left null, so a caller may use
// getVipData right after a reset.
TEST_F(GameUserTest, ResetRenewsTheVipRecord) {
    const auto vip = user->getVipData();
    ASSERT_NE(vip, nullptr);
    user->resetAllData();
    EXPECT_NE(user->getVipData(), nullptr);
    EXPECT_NE(user->getVipData(), vip);
}

TEST_F(GameUserTest, ResetDropsTheAccountsGroupsAndTranslationSwitches) {
    // Another account may log in next: it must not inherit them.
    user->fromValueMap({{"id", "7"}, {"ab_test", engine::ValueVector{engine::Value(3)}}});
    user->setTranslateLanguageStatus("fr", 1);
    user->resetAllData();
    EXPECT_TRUE(user->getABTest().empty());
    EXPECT_EQ(user->getTranslateLanguageStatus("fr"), 0);
}

// Effects live in a singleton of their own, so this shows the user's reset passing on to a store
// that GameUser does not hold as a field.
TEST_F(GameUserTest, ResetEmptiesTheOtherStoresOfTheSession) {
    EffectDataManager* effects = EffectDataManager::getInstance();
    ASSERT_NE(effects, nullptr);
    effects->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 9}, {"effect_value", 3}});
    ASSERT_NE(effects->getEffectData(9), nullptr);
    user->resetAllData();
    EXPECT_EQ(effects->getEffectData(9), nullptr);
}

// The offset is fixed once, when the response arrives: 750 - 500 = 250. From then on correctedNow
// moves with elapsed time alone, so a player who changes the device's date gains nothing.
// getTimeDiff is instead worked out against the current date, which keeps client_timestamp() +
// getTimeDiff() equal to the server time.
TEST_F(GameUserTest, TheServerClockRunsOnTheSteadyTimeSinceTheOffsetAndNotOnTheDate) {
    engine::Clock::useManualClock(500);
    // A response stamped 750 arrives at client time 500.
    user->setServerTime(750);
    user->setTimeDiff(750 - client_timestamp());
    EXPECT_EQ(user->getTimeDiff(), 250);
    EXPECT_EQ(GameUser::correctedNow(), 750);
    // The device's date moves: the server clock stays, and the time of day
    // plus the difference still gives it.
    for (const int64_t date : {1000 + 86400000LL, 1000 - 86400000LL, 1000LL}) {
        SCOPED_TRACE(date);
        engine::Clock::setMillis(date);
        EXPECT_EQ(GameUser::correctedNow(), 750);
        EXPECT_EQ(user->getTimeDiff(), 750 - date);
        // A countdown in the form the callers use: with an end at 10000 and the server at 750,
        // 9250 ms remain, whichever date was set.
        EXPECT_EQ(10000 - (client_timestamp() + user->getTimeDiff()), 9250);
    }
    // Time passes.
    engine::Clock::advance(1500);
    // 750 + 1500 = 2250 ms, which is 2 whole seconds.
    EXPECT_EQ(GameUser::correctedNow(), 2250);
    EXPECT_EQ(GameUser::correctedNowSeconds(), 2);
}

// With no server time known, the first reading takes the device's date as its base. The date then
// goes back one day and 700 ms pass: the clock reads 1700000000400 + 700 = 1700000001100, while
// the difference grows to the 86400000 ms by which the date now lags.
TEST_F(GameUserTest, BeforeAnyOffsetTheServerClockIsTheDateOfItsFirstReadingThenTheSteadyTime) {
    engine::Clock::useManualClock(1700000000400);
    EXPECT_EQ(GameUser::correctedNow(), 1700000000400);
    EXPECT_EQ(user->getTimeDiff(), 0);
    engine::Clock::setMillis(1700000000400 - 86400000);
    engine::Clock::advance(700);
    EXPECT_EQ(GameUser::correctedNow(), 1700000001100);
    EXPECT_EQ(GameUser::correctedNowSeconds(), 1700000001);
    EXPECT_EQ(user->getTimeDiff(), 86400000);
}

// Rounding goes toward minus infinity, also below zero. At client time 1000 a difference of -1001
// gives -1 ms and so second -1, and -2500 gives -1500 ms and so -2; plain integer division would
// give 0 and -1.
TEST_F(GameUserTest, TheServerClockInSecondsIsRoundedDown) {
    const struct {
        int64_t diff, seconds;
    } cases[] = {{250, 1}, {-999, 0}, {-1000, 0}, {-1001, -1}, {-2500, -2}};
    engine::Clock::useManualClock(1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diff);
        user->setTimeDiff(c.diff);
        EXPECT_EQ(GameUser::correctedNowSeconds(), c.seconds);
    }
}

// The sum of client time and offset stops at the int64 limit. With 1000 and max - 500 the true sum
// lies 500 past the maximum, and signed overflow is undefined in C++, so the result has to be held
// at max.
TEST_F(GameUserTest, TheCorrectedClockHoldsAtTheEndOfTheRange) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    const struct {
        int64_t client, diff, corrected;
    } cases[] = {
        {1000, 250, 1250},
        {1000, -1500, -500},
        {1000, max - 500, max},  // a wild offset from the server does not wrap
        {1000, max, max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diff);
        // The clock is set before the difference in each round, because the offset is tied to the
        // reading at the time of setTimeDiff.
        engine::Clock::useManualClock(c.client);
        user->setTimeDiff(c.diff);
        EXPECT_EQ(GameUser::correctedNow(), c.corrected);
    }
}

// A login record describes the whole account: keys it lacks put their fields back to 0 or empty
// text and do not leave the last account's values standing.
TEST_F(GameUserTest, TheLoginRecordSetsEveryFieldAndDefaultsTheAbsentOnes) {
    user->fromValueMap({{"id", "7"}, {"sid", 4}, {"world_server_id", 9}, {"uuid", "u-1"}, {"free_time", 300},
                        {"guide", 1002}, {"register_time", 1700000000123LL}, {"favorite_max", 50},
                        {"pin", 42}, {"device_lock", "dev"}});
    EXPECT_EQ(user->getId(), "7");
    EXPECT_EQ(user->getServerId(), 4);
    EXPECT_EQ(user->getWorldServerId(), 9);
    EXPECT_EQ(user->getUUID(), "u-1");
    EXPECT_EQ(user->getFreeTime(), 300);
    EXPECT_EQ(user->getGuide(), 1002);
    EXPECT_EQ(user->getRegisterTime(), 1700000000123);
    EXPECT_EQ(user->getFavoriteMax(), 50);
    EXPECT_EQ(user->getPinCode(), 42);
    EXPECT_EQ(user->getDeviceLock(), "dev");

    // A later login without the keys resets them.
    user->fromValueMap({{"id", "8"}});
    EXPECT_EQ(user->getId(), "8");
    EXPECT_EQ(user->getServerId(), 0);
    EXPECT_EQ(user->getWorldServerId(), 0);
    EXPECT_EQ(user->getUUID(), "");
    EXPECT_EQ(user->getFreeTime(), 0);
    EXPECT_EQ(user->getRegisterTime(), 0);
    EXPECT_EQ(user->getDeviceLock(), "");
}

// The world server falls back to sid when its key is absent, and both are 0 when neither is given.
// A missing pin must stay distinct from pin 0, hence kNoPinCode. Text is converted as decimal, so
// "0123" gives 123.
TEST_F(GameUserTest, ServerIdsPinAndConvertedValues) {
    struct Case {
        const char* name;
        engine::ValueMap record;
        int serverId;
        int worldServerId;
        int pin;
    };
    const std::vector<Case> cases = {
        {"world server defaults to sid", {{"sid", 17}}, 17, 17, GameUser::kNoPinCode},
        {"no server at all", {}, 0, 0, GameUser::kNoPinCode},
        {"pin 0000 is a pin", {{"sid", 2}, {"pin", 0}}, 2, 2, 0},
        {"numbers sent as text", {{"sid", "5"}, {"world_server_id", "6"}, {"pin", "0123"}}, 5, 6, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from other values (99, 98, 1234), so a field that the record failed to
        // set would show up as a leftover.
        user->fromValueMap({{"sid", 99}, {"world_server_id", 98}, {"pin", 1234}});
        user->fromValueMap(c.record);
        EXPECT_EQ(user->getServerId(), c.serverId);
        EXPECT_EQ(user->getWorldServerId(), c.worldServerId);
        EXPECT_EQ(user->getPinCode(), c.pin);
    }
}

TEST_F(GameUserTest, AnAccountSwitchNeverCarriesThePinIntoTheNextAccount) {
    // The reset keeps the account fields; the next account's login record
    // always sets the pin, to none when it has no "pin".
    user->fromValueMap({{"id", "7"}, {"pin", 4321}});
    user->resetAllData();
    EXPECT_EQ(user->getPinCode(), 4321);
    user->fromValueMap({{"id", "8"}});
    EXPECT_EQ(user->getPinCode(), GameUser::kNoPinCode);
}

// Groups from successive records add up, keyed by their own number: 3 and 5, then 5 again and the
// text "8", give three entries. The plain number 11 is not a list and adds nothing.
TEST_F(GameUserTest, ABTestGroupsAccumulateWithinASessionAndOnlyFromLists) {
    user->fromValueMap({{"ab_test", engine::ValueVector{engine::Value(3), engine::Value(5)}}});
    user->fromValueMap({{"ab_test", engine::ValueVector{engine::Value(5), engine::Value("8")}}});
    user->fromValueMap({{"ab_test", 11}});
    const GameUser::ABTestMap expected = {{3, 3}, {5, 5}, {8, 8}};
    EXPECT_EQ(user->getABTest(), expected);
}

// The level is written into the existing VIP record, so holders of it see the change. A record
// without "vip" leaves the level at 4, unlike the account fields, which fall back to their
// defaults.
TEST_F(GameUserTest, TheVipLevelGoesToTheHeldVipRecord) {
    const auto vip = user->getVipData();
    user->fromValueMap({{"vip", 4}});
    EXPECT_EQ(user->getVipData(), vip);
    EXPECT_EQ(vip->getLevel(), 4);
    user->fromValueMap({});
    EXPECT_EQ(vip->getLevel(), 4);
}
