// The main interface push: what it stores and which notifications it posts,
// in order, for each part it carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Logic/User/Handler/MainUIHandler.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Only these ten names are observed, so a notification missing from this table never reaches
// posted and no test would notice it.
const char* const kNames[] = {
    "ui_building_queues_updated", "ui_research_queues_updated",  "ui_march_queues_updated",
    "ui_new_task_completed",      "ui_new_alarm_enemy_started",  "ui_new_alarm_enemy_finished",
    "ui_new_alarm_friend_started", "ui_new_alarm_friend_finished", "ui_gift_bag_pushed",
    "ui_main_ui_updated",
};

class MainUIHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(2'000'000);
        for (const char* name : kNames) {
            // The lambda keeps name by value, which stays valid because the pointers refer to
            // string literals. All ten observers append to one vector, so posted shows the order
            // across different names.
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    posted.push_back(name);
                    // The map pointer can be null, so it is tested before the copy. The copy lets
                    // a test read the pack after the notification has been delivered.
                    if (std::string(name) == "ui_gift_bag_pushed" && object.map() != nullptr)
                        pushedPack = *object.map();
                },
                name);
        }
        RechargeDataManager::getInstance()->init();
    }
    void TearDown() override {
        // The observers captured this, and gtest builds a new fixture for each test, so a
        // registration left behind would write into a destroyed object.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        GameUser::getInstance()->resetAllData();
        RechargeDataManager::getInstance()->init();
        engine::Clock::useSystemClock();
    }
    // Calls onSuccess directly, with no request or response parsing. Nothing runs a frame before
    // the checks, so they see only what is posted before onSuccess returns. posted restarts with
    // each push, but pushedPack keeps its last value.
    void push(const ValueMap& params) {
        posted.clear();
        MainUIHandler::getInstance()->onSuccess(params);
    }
    static Value map(const ValueMap& m) { return Value(m); }

    std::vector<std::string> posted;
    ValueMap pushedPack;
};

TEST_F(MainUIHandlerTest, EachPartOfThePushIsAnnouncedInOrderAndEveryPushEndsWithTheMainUiUpdate) {
    struct Case {
        const char* name;
        ValueMap params;
        std::vector<std::string> posted;
    };
    // SetUp runs once for the whole table, so state stored by one case is still there for the
    // next. The tower cases fix the enemy rule: hostile 1 announces a start, hostile 0 with clash
    // 0 announces a finish, and hostile 0 without clash announces nothing. For friendly, a 0 alone
    // is enough to finish. A null counts as 0, while a list does not count as a number.
    const Case cases[] = {
        {"empty", {}, {"ui_main_ui_updated"}},
        {"queues",
         {{"queue", map({{"building_queue", Value(ValueVector{})}, {"research_queue", Value(ValueVector{})}})}},
         {"ui_building_queues_updated", "ui_research_queues_updated", "ui_main_ui_updated"}},
        {"quest completed",
         {{"type", Value(7)}, {"tips", map({{"quest_completed", Value(2)}})}},
         {"ui_new_task_completed", "ui_main_ui_updated"}},
        {"quest counter without the cause", {{"tips", map({{"quest_completed", Value(2)}})}}, {"ui_main_ui_updated"}},
        {"enemy and friend",
         {{"tips", map({{"tower", map({{"hostile", Value(1)}, {"friendly", Value(0)}})}})}},
         {"ui_new_alarm_enemy_started", "ui_new_alarm_friend_finished", "ui_main_ui_updated"}},
        {"enemy gone",
         {{"tips", map({{"tower", map({{"hostile", Value(0)}, {"clash", Value(0)}})}})}},
         {"ui_new_alarm_enemy_finished", "ui_main_ui_updated"}},
        {"nulls read 0",
         {{"tips", map({{"tower", map({{"hostile", Value()}, {"clash", Value()}, {"friendly", Value()}})}})}},
         {"ui_new_alarm_enemy_finished", "ui_new_alarm_friend_finished", "ui_main_ui_updated"}},
        {"a list is no count",
         {{"tips", map({{"tower", map({{"hostile", Value(ValueVector{})}, {"clash", Value(0)}})}})}},
         {"ui_main_ui_updated"}},
        {"hostile 0 alone decides nothing",
         {{"tips", map({{"tower", map({{"hostile", Value(0)}})}})}},
         {"ui_main_ui_updated"}},
        {"a pack",
         {{"tips", map({{"new_purchase_giftbag", map({{"id", Value(8)}, {"name", Value("bag")}})}})}},
         {"ui_gift_bag_pushed", "ui_main_ui_updated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        push(c.params);
        EXPECT_EQ(posted, c.posted);
    }
    // A fatal check, because the next line dereferences the result. The pack with id 8 comes from
    // the last case.
    ASSERT_TRUE(RechargeDataManager::getInstance()->getGiftBagData(8));
    EXPECT_EQ(RechargeDataManager::getInstance()->getGiftBagData(8)->getName(), "bag");
    EXPECT_EQ(pushedPack.at("id").asInt(), 8);
}

TEST_F(MainUIHandlerTest, TheTipsAreMergedAndStampedWithTheServerTimeUnlessTheyCarryOne) {
    // With the manual clock at 2,000,000, a difference of 1000 gives the expected stamp of
    // 2,001,000.
    GameUser::getInstance()->setTimeDiff(1000);
    push({{"tips", map({{"joined_alliance", Value(0)}, {"daily_quest", Value(3)}})}});
    // Held by reference, so the checks after the second push read the merged values without
    // fetching the tips again.
    ValueMap& tips = GameUser::getInstance()->getTips();
    EXPECT_EQ(tips.at("joined_alliance").asInt(), 0);
    EXPECT_EQ(tips.at("updatetime").asInt64(), 2'001'000);
    // The push's own updatetime wins even though 77 is lower than the stored 2,001,000.
    // daily_quest is left out here so that its surviving 3 proves the merge.
    push({{"tips", map({{"joined_alliance", Value(1)}, {"updatetime", Value(static_cast<int64_t>(77))}})}});
    EXPECT_EQ(tips.at("joined_alliance").asInt(), 1);
    EXPECT_EQ(tips.at("daily_quest").asInt(), 3) << "merged, not replaced";
    EXPECT_EQ(tips.at("updatetime").asInt64(), 77);
}

}  // namespace
