/*
 * Runs the request validators for healing, collecting, dismissing and scouting directly, without
 * sending a request. Small factories hold a validator's inputs and build it only when its row is
 * reached, after the player, the tiles and the clock have been reset and the row's own set-up has
 * run. validate() then reads that state, and its first failing check leaves its text in the
 * validator and in the log. A last test follows the price of instant healing as resources change
 * between calls on one validator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "../../../support/LogCapture.h"
#include "Config/World/TileDesc.h"
#include "Data/World/TileData.h"
#include "Logic/Battle/Validator/ScoutValidator.h"
#include "Logic/Battle/Validator/SoldierDismissValidator.h"
#include "Logic/Battle/Validator/SoldierDissmissValidator.h"
#include "Logic/Battle/Validator/SoldierRecoverCompleteValidator.h"
#include "Logic/Battle/Validator/SoldierRecoverImmediateValidator.h"
#include "Logic/Battle/Validator/SoldierRecoverValidator.h"
#include "Logic/Battle/Validator/TrapDismissValidator.h"
#include "TroopFixture.h"

namespace {

// The device's date and the server's clock at the moment, as after a stamped answer.
void serverClockAt(int64_t ms) {
    // The date is set first and the difference after it, so that the server's clock agrees with
    // the device's at the new moment.
    engine::Clock::setMillis(ms);
    GameUser::getInstance()->setTimeDiff(0);
}

using Make = std::function<std::unique_ptr<RequestValidator>()>;
using Soldiers = std::unordered_map<int, int>;

template <typename V>
Make recover(Soldiers soldiers) {
    // Captured by value: the factory is called long after recover() has returned, so a reference
    // to its parameter would dangle.
    return [=] {
        auto v = std::make_unique<V>();
        v->setSoldiers(soldiers);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}
// Serves the soldier, twin and trap validators alike, since they share the same two setters.
template <typename V>
Make dismiss(int id, int nums) {
    return [=] {
        auto v = std::make_unique<V>();
        v->setId(id);
        v->setNums(nums);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}
Make complete() {
    return [] {
        auto v = std::make_unique<SoldierRecoverCompleteValidator>();
        v->setQueueId(41);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}
// The cost is a double, which lets a row ask for half a coin more than the player has.
Make scout(int64_t tileId, double cost) {
    return [=] {
        auto v = std::make_unique<ScoutValidator>();
        v->setTileDataId(tileId);
        v->setScoutCost(cost);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}

// The id of the tile (15, 7) of server 3.
int64_t tileId() { return TileData::generateId({15, 7, 3}); }

// A map answer's tile at (15, 7) of server 3.
void putTile(int type, int guard) {
    const engine::ValueMap tile{{"x", 15}, {"y", 7}, {"server_id", 3}, {"type", type}, {"is_guard", guard}};
    WorldDataManager::getInstance()->addTileDatas({{"map_data", engine::ValueVector{engine::Value(tile)}}});
}

using Recover = SoldierRecoverValidator;
using RecoverNow = SoldierRecoverImmediateValidator;

class HospitalValidatorsTest : public TroopFixture {};

}  // namespace

// Wounded: 5 of 1001, 3 of 1002; capacity 100; healing 41 runs until 60 s
// from now; 50 idle soldiers of 1001, 40 traps of 5001; one idle march.
TEST_F(HospitalValidatorsTest, EachCheckRefusesWithItsTextInOrder) {
    struct Case {
        const char* what;
        Make make;
        const char* text;  // "" when it passes
        // Left empty when a row needs only the standard player; an empty std::function tests as
        // false, so the call is skipped.
        std::function<void()> setUp = nullptr;
    };
    // The two healings differ for a kind with no wounded: the timed one skips it, so {999, 50}
    // passes beside {1001, 5}, while the instant one refuses even a single soldier. Both compare
    // the total with the capacity inclusively: 5 + 3 = 8 passes at 8 and fails at 7.
    const std::vector<Case> cases = {
        {"heal: nothing", recover<Recover>({}), "soldier recover nums empty"},
        {"heal: all of a kind", recover<Recover>({{1001, 5}}), ""},
        {"heal: one more than wounded", recover<Recover>({{1001, 6}}), "soldier recover nums reach max"},
        {"heal: a kind not wounded is skipped", recover<Recover>({{1001, 5}, {999, 50}}), ""},
        {"heal: total at the capacity", recover<Recover>({{1001, 5}, {1002, 3}}), "",
         [] { user()->addHospitalData(hospital(8, {{"1001", 5}, {"1002", 3}})); }},
        {"heal: total above the capacity", recover<Recover>({{1001, 5}, {1002, 3}}),
         "soldier recover nums reach total max",
         [] { user()->addHospitalData(hospital(7, {{"1001", 5}, {"1002", 3}})); }},
        {"heal now: nothing", recover<RecoverNow>({}), "soldier recover nums empty"},
        {"heal now: one more than wounded", recover<RecoverNow>({{1001, 6}}),
         "soldier recover immediate: nums reach max"},
        {"heal now: a kind not wounded", recover<RecoverNow>({{999, 1}}), "soldier recover immediate: nums reach max"},
        {"heal now: total at the capacity", recover<RecoverNow>({{1001, 5}, {1002, 3}}), "",
         [] { user()->addHospitalData(hospital(8, {{"1001", 5}, {"1002", 3}})); }},
        {"heal now: total above the capacity", recover<RecoverNow>({{1001, 5}, {1002, 3}}),
         "soldier recover immediate: nums reach total max",
         [] { user()->addHospitalData(hospital(7, {{"1001", 5}, {"1002", 3}})); }},
        {"heal now: short of diamonds", recover<RecoverNow>({{1001, 5}}), "W203005",
         [] { setResources(0, 0, 0, 0, 0, 10); }},
        {"collect: healing not running", complete(), "recover queue is not busy",
         [] { user()->addHospitalQueue(healing(0, -60)); }},
        {"collect: one ms before the end", complete(), "recover queue is not expired",
         [] { serverClockAt(kNow + 60 * 1000 - 1); }},
        {"collect: at the end", complete(), "", [] { serverClockAt(kNow + 60 * 1000); }},
        {"collect: the server clock counts", complete(), "", [] { user()->setTimeDiff(60 * 1000); }},
        // The clock is held at the ends of the range instead of wrapping.
        {"collect: a clock difference at the top", complete(), "",
         [] { user()->setTimeDiff(std::numeric_limits<int64_t>::max()); }},
        {"collect: a clock difference at the bottom", complete(), "recover queue is not expired",
         [] { user()->setTimeDiff(std::numeric_limits<int64_t>::min()); }},
        // Dismissal: 0 < count <= owned.
        {"dismiss soldiers: nothing", dismiss<SoldierDismissValidator>(1001, 0), "soldier nums empty"},
        {"dismiss soldiers: negative", dismiss<SoldierDismissValidator>(1001, -1), "soldier nums empty"},
        {"dismiss soldiers: all", dismiss<SoldierDismissValidator>(1001, 50), ""},
        {"dismiss soldiers: more than owned", dismiss<SoldierDismissValidator>(1001, 51), "soldier num invalid"},
        {"dismiss soldiers: a kind not owned", dismiss<SoldierDismissValidator>(4040, 1), "soldier num invalid"},
        {"dismiss soldiers (twin): more than owned", dismiss<SoldierDissmissValidator>(1001, 51),
         "soldier num invalid"},
        {"dismiss soldiers (twin): nothing", dismiss<SoldierDissmissValidator>(1001, 0), "soldier nums empty"},
        {"dismiss traps: nothing", dismiss<TrapDismissValidator>(5001, 0), "trap nums empty"},
        {"dismiss traps: all", dismiss<TrapDismissValidator>(5001, 40), ""},
        {"dismiss traps: more than owned", dismiss<TrapDismissValidator>(5001, 41), "trap num invalid"},
        // Scouting.
        {"scout: no idle march, no tile", scout(88, 0), "W101001",
         [] { user()->addMarchQueue(march(51, 1)); }},
        {"scout: tile not loaded", scout(88, 0), "tile data error"},
        {"scout: tile of type 0", scout(tileId(), 0), "tile data error", [] { putTile(TileData::None, 0); }},
        {"scout: guarded", scout(tileId(), 0), "W101003", [] { putTile(TileData::City, 1); }},
        {"scout: gold = cost", scout(tileId(), 10000), "", [] { putTile(TileData::City, 0); }},
        {"scout: gold short", scout(tileId(), 10000.5), "W101002", [] { putTile(TileData::City, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        // Tiles are kept by WorldDataManager and not by the player, so they need their own reset,
        // or a tile put by one row would still stand for the next.
        WorldDataManager::getInstance()->resetAllData();
        engine::Clock::setMillis(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        // Comes after the clock and the player are reset, because a row's set-up may move either.
        if (c.setUp) c.setUp();
        // Starts after the set-up, so that what the set-up logs is left out of the search below.
        LogCapture log;
        std::unique_ptr<RequestValidator> v = c.make();
        const bool passed = v->validate();
        // An empty expected text stands for a pass, so one field states both the result and the
        // message.
        EXPECT_EQ(passed, std::string(c.text).empty());
        EXPECT_EQ(v->getText(), c.text);
        EXPECT_EQ(v->getIcon(), "");
        if (!passed) {
            // The icon is empty, which leaves two spaces between "icon" and "text" in the logged
            // line.
            EXPECT_TRUE(log.contains(std::string("error: icon  text ") + c.text));
        }
    }
}

TEST_F(HospitalValidatorsTest, TheInstantHealingPriceCoversWhatTheVillageLacksAndTheTime) {
    // 5 of 1001: 25 wood and 150 s (3 started minutes); 3 of 1002: 150 wood and 180 s.
    RecoverNow heal;
    heal.setSoldiers({{1001, 5}, {1002, 3}});
    EXPECT_TRUE(heal.validate());
    // 330 s is 5.5 minutes, charged as 6 started minutes at one diamond each. The 25 + 150 = 175
    // wood is in stock and adds nothing.
    EXPECT_DOUBLE_EQ(heal.getDiamond(), 6.0);  // 330 s; no wood lacking
    // The first value is the wood, the last the diamonds. With 100 of the 175 wood, 75 are
    // missing, so a pack of 10 is added to the 6 for the time. Having exactly 16 diamonds is
    // enough.
    setResources(100, 0, 0, 0, 0, 16);
    EXPECT_TRUE(heal.validate());
    EXPECT_DOUBLE_EQ(heal.getDiamond(), 16.0);  // 75 wood short: one 10-diamond pack
    // Half a diamond below the price is refused, so the amounts are compared without rounding.
    setResources(100, 0, 0, 0, 0, 15.5);
    EXPECT_FALSE(heal.validate());
    EXPECT_EQ(heal.getText(), "W203005");
    // The price is still there after the refusal, so a caller can show what was lacking.
    EXPECT_DOUBLE_EQ(heal.getDiamond(), 16.0);
    // The field is a copy both ways.
    Soldiers copy = heal.getSoldiers();
    copy[1001] = 99;
    EXPECT_EQ(heal.getSoldiers().at(1001), 5);
}
