/*
 * Checks the soldier and trap training validators: which requests validate() refuses and with what
 * text, what an instant order costs in diamonds, and how many units getMaxNumber() allows. Small
 * factories set up a validator and return it as a RequestValidator, so one table can drive eight
 * classes. The validators get no player passed in; they work on the state the fixture puts in the
 * GameUser singleton, so resources and effects must be set before validate() or getMaxNumber()
 * runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../../../support/LogCapture.h"
#include "Logic/Battle/Validator/SoldierTrainingImmediateResourceValidator.h"
#include "Logic/Battle/Validator/SoldierTrainingImmediateValidator.h"
#include "Logic/Battle/Validator/SoldierTrainingResourceValidator.h"
#include "Logic/Battle/Validator/SoldierTrainingValidator.h"
#include "Logic/Battle/Validator/TrapImmediateTrainingValidator.h"
#include "Logic/Battle/Validator/TrapTrainingImmediateResourceValidator.h"
#include "Logic/Battle/Validator/TrapTrainingResourceValidator.h"
#include "Logic/Battle/Validator/TrapTrainingValidator.h"
#include "TroopFixture.h"

namespace {

using Make = std::function<std::unique_ptr<RequestValidator>()>;

template <typename V, typename = void>
struct HasQueue : std::false_type {};
// Chosen when setQueueId(0) compiles on V, because void_t then yields the void that the primary
// template has as its default. Otherwise substitution fails quietly and the false version above
// stays in use.
template <typename V>
struct HasQueue<V, std::void_t<decltype(std::declval<V&>().setQueueId(0))>> : std::true_type {};

// A validator of the class with (queue,) id and count set.
template <typename V>
Make soldier(int id, int nums, int queueId = 21) {
    // The arguments are captured by value, so the factory may outlive this call. The validator is
    // built only when the factory runs, after the row's player state is set.
    return [=] {
        auto v = std::make_unique<V>();
        // A plain if would still have to compile this call for classes without a queue. The
        // default 21 is the idle training queue, so rows name a queue only to test it.
        if constexpr (HasQueue<V>::value) v->setQueueId(queueId);
        v->setSoldierId(id);
        v->setSoldierNums(nums);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}
template <typename V>
Make trap(int id, int nums, int queueId = 31) {
    return [=] {
        auto v = std::make_unique<V>();
        if constexpr (HasQueue<V>::value) v->setQueueId(queueId);
        v->setTrapId(id);
        v->setTrapNums(nums);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}

using SPlain = SoldierTrainingValidator;
using SRes = SoldierTrainingResourceValidator;
using SImm = SoldierTrainingImmediateValidator;
using SImmRes = SoldierTrainingImmediateResourceValidator;
using TPlain = TrapTrainingValidator;
using TRes = TrapTrainingResourceValidator;
using TImm = TrapImmediateTrainingValidator;
using TImmRes = TrapTrainingImmediateResourceValidator;

class TrainingValidatorsTest : public TroopFixture {};

}  // namespace

// Building cap 100, soldier cap 120; 40 traps owned of a trap cap of 50; 100
// diamonds at one diamond a unit; resources for 1,000 soldiers.
TEST_F(TrainingValidatorsTest, EachCheckRefusesWithItsTextInOrder) {
    struct Case {
        const char* what;
        Make make;
        const char* text;  // "" when it passes
        std::function<void()> setUp = nullptr;
    };
    // Many rows sit right at a limit, so a changed comparison shows up. A hundred soldiers take
    // 1,000 iron, hence 999.5 is refused, and 100 minutes, hence 99.9 diamonds are refused. At the
    // instant price 110 soldiers are within the cap of 120 and fail on money, 110 against 100.
    // Trap limits differ by class: the plain validator stops at the room left, 50 - 40 = 10, the
    // others at the whole cap of 50.
    const std::vector<Case> cases = {
        // Soldiers, plain.
        {"plain: nothing", soldier<SPlain>(1001, 0), "soldier nums empty"},
        {"plain: negative", soldier<SPlain>(1001, -5), "soldier nums empty"},
        {"plain: at the soldier cap", soldier<SPlain>(1001, 120), ""},
        {"plain: above the soldier cap", soldier<SPlain>(1001, 121), "soldier num invalid"},
        {"plain: locked", soldier<SPlain>(1002, 1), "W100004"},
        {"plain: no such queue", soldier<SPlain>(1001, 1, 99), "queue invalid"},
        {"plain: running queue", soldier<SPlain>(1001, 1, 22), "queue busy"},
        // Soldiers, resources.
        {"resource: nothing", soldier<SRes>(1001, 0), "soldier nums empty"},
        {"resource: at the soldier cap", soldier<SRes>(1001, 120), ""},
        {"resource: above the soldier cap", soldier<SRes>(1001, 121), "soldier num invalid"},
        {"resource: locked", soldier<SRes>(1002, 1), "W100004"},
        {"resource: exactly the wood, iron short", soldier<SRes>(1001, 100), "W100005",
         [] { setResources(1000, 999.5, 10000, 0, 0, 0); }},
        {"resource: exactly enough", soldier<SRes>(1001, 100), "", [] { setResources(1000, 1000, 100, 0, 0, 0); }},
        // Soldiers, instant: the building cap.
        {"instant: nothing", soldier<SImm>(1001, 0), "soldier nums empty"},
        {"instant: above the building cap", soldier<SImm>(1001, 110), "soldier nums invalid"},
        {"instant: at the building cap, price = balance", soldier<SImm>(1001, 100), ""},
        {"instant: locked", soldier<SImm>(1002, 1), "W100004"},
        {"instant: short of diamonds", soldier<SImm>(1001, 100), "W203005",
         [] { setResources(10000, 10000, 10000, 10000, 10000, 99.9); }},
        {"instant: the queue is not looked at", soldier<SImm>(1001, 1, 99), ""},
        // Soldiers, instant price: the soldier cap.
        {"instant price: nothing", soldier<SImmRes>(1001, -1), "soldier nums empty"},
        {"instant price: 110 within the soldier cap", soldier<SImmRes>(1001, 110), "W203005"},
        {"instant price: above the soldier cap", soldier<SImmRes>(1001, 121), "soldier nums invalid"},
        {"instant price: locked", soldier<SImmRes>(1002, 1), "W100004"},
        {"instant price: balance = price", soldier<SImmRes>(1001, 100), ""},
        // Traps, plain: what the walls still hold.
        {"trap plain: nothing", trap<TPlain>(5001, 0), "trap nums empty"},
        {"trap plain: the room left", trap<TPlain>(5001, 10), ""},
        {"trap plain: above the room left", trap<TPlain>(5001, 11), "trap num invalid"},
        {"trap plain: locked", trap<TPlain>(5002, 1), "131013"},
        {"trap plain: no such queue", trap<TPlain>(5001, 1, 99), "queue invalid"},
        {"trap plain: running queue", trap<TPlain>(5001, 1, 32), "queue busy"},
        // Traps, resources: the cap alone.
        {"trap resource: nothing", trap<TRes>(5001, 0), "trap nums empty"},
        {"trap resource: 11 within the cap", trap<TRes>(5001, 11), ""},
        {"trap resource: above the cap", trap<TRes>(5001, 51), "trap num invalid"},
        {"trap resource: locked", trap<TRes>(5002, 1), "131013"},
        {"trap resource: stone short", trap<TRes>(5001, 50), "W100005",
         [] { setResources(1000, 0, 0, 0, 499, 0); }},
        // Traps, instant: no diamond check.
        {"trap instant: nothing", trap<TImm>(5001, 0), "trap nums empty"},
        {"trap instant: 11 within the cap", trap<TImm>(5001, 11), ""},
        {"trap instant: above the cap", trap<TImm>(5001, 51), "trap num invalid"},
        {"trap instant: locked", trap<TImm>(5002, 1), "131013"},
        {"trap instant: no diamonds at all", trap<TImm>(5001, 50), "",
         [] { setResources(10000, 10000, 10000, 10000, 10000, 0); }},
        // Traps, instant price.
        {"trap instant price: nothing", trap<TImmRes>(5001, 0), "trap nums empty"},
        {"trap instant price: above the cap", trap<TImmRes>(5001, 51), "trap nums invalid"},
        {"trap instant price: locked", trap<TImmRes>(5002, 1), "131013"},
        {"trap instant price: balance = price", trap<TImmRes>(5001, 50), "",
         [] { setResources(10000, 10000, 10000, 10000, 10000, 50); }},
        {"trap instant price: short", trap<TImmRes>(5001, 50), "W203005",
         [] { setResources(10000, 10000, 10000, 10000, 10000, 49); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows change a shared player, so the reset comes first; after setUp it would wipe out
        // the row's own resources.
        resetPlayer();
        if (c.setUp) c.setUp();
        LogCapture log;
        std::unique_ptr<RequestValidator> v = c.make();
        const bool passed = v->validate();
        // An empty expected text stands for success, so one column states both the result and the
        // text.
        EXPECT_EQ(passed, std::string(c.text).empty());
        EXPECT_EQ(v->getText(), c.text);
        EXPECT_EQ(v->getIcon(), "");
        if (!passed) {
            // The two spaces after "icon" belong there: the empty icon is printed between them.
            EXPECT_TRUE(log.contains(std::string("error: icon  text ") + c.text));
        }
    }
}

// validate() also works out the price, and the price stays readable when the diamond check
// refuses. The same validator is used twice: 100 soldiers take 100 minutes and cost 100 diamonds,
// which the balance just covers; 110 cost 110 and fail.
TEST_F(TrainingValidatorsTest, TheInstantPriceIsKeptAlsoAfterARefusalOnDiamonds) {
    SoldierTrainingImmediateResourceValidator soldiers;
    soldiers.setSoldierId(1001);
    soldiers.setSoldierNums(100);
    EXPECT_TRUE(soldiers.validate());
    EXPECT_DOUBLE_EQ(soldiers.getDiamond(), 100.0);
    soldiers.setSoldierNums(110);
    EXPECT_FALSE(soldiers.validate());
    EXPECT_DOUBLE_EQ(soldiers.getDiamond(), 110.0);

    // A kind short of wood adds the wood packs it lacks: 50 traps cost 1,000
    // wood and 500 stone and 50 minutes; 400 wood short is one pack.
    setResources(600, 0, 0, 0, 500, 20);
    TrapTrainingImmediateResourceValidator traps;
    traps.setTrapId(5001);
    traps.setTrapNums(50);
    // 50 diamonds for the time and 10 for the wood pack make 60, against a balance of 20. The
    // stone is exactly enough and adds nothing.
    EXPECT_FALSE(traps.validate());
    EXPECT_DOUBLE_EQ(traps.getDiamond(), 60.0);
    // A new validator holds nothing.
    EXPECT_DOUBLE_EQ(TrapTrainingImmediateResourceValidator().getDiamond(), 0.0);
    EXPECT_EQ(TrapTrainingImmediateResourceValidator().getTrapNums(), 0);
}

// The maximum is the smallest of the cap and the whole units each needed resource pays for. A
// row's cap is value * (100 + percent) / 100 + value: 50 at 200 % gives 150 + 50 = 200, 10 at 100
// % gives 30, 15 at 100 % gives 45. Parts of a unit do not count, so 9.99 iron at 10 a unit pays
// for none.
TEST_F(TrainingValidatorsTest, TheResourceMaximumIsTheScarcestResourceWithinTheCap) {
    struct Case {
        const char* what;
        double wood, iron, food;
        int effectValue;
        double effectPercent;
        int expected;
    };
    // Wood 1,000 at 10 (100), iron 450 at 10 (45), food 10,000 at 1; gold and stone cost nothing.
    const std::vector<Case> cases = {
        {"iron is scarcest, cap 200", 1000, 450, 10000, 50, 200.0, 45},
        {"cap 30 below it", 1000, 450, 10000, 10, 100.0, 30},
        {"cap equal to it", 1000, 450, 10000, 15, 100.0, 45},
        {"one unit's iron missing by a little", 1000, 9.99, 10000, 50, 200.0, 0},
        {"no training effect: cap 0", 1000, 450, 10000, 0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        setTrainingEffect(c.effectValue, c.effectPercent);
        setResources(c.wood, c.iron, c.food, 0, 0, 0);
        EXPECT_EQ(SoldierTrainingResourceValidator::getMaxNumber(1001), c.expected);
    }
    // The last row left the cap at 0, so it is the log line, not the 0, that shows the lock was
    // the reason.
    LogCapture log;
    EXPECT_EQ(SoldierTrainingResourceValidator::getMaxNumber(1002), 0);
    EXPECT_TRUE(log.contains("soldier locked"));
}

// The result is the smaller of the room left and what the resources pay for. It is not held at
// zero, so a caller has to allow for a negative maximum.
TEST_F(TrainingValidatorsTest, TheTrapResourceMaximumIsBoundByTheRoomLeftEvenBelowZero) {
    // 40 owned of 50: room 10; wood 10,000 pays 500, stone 10,000 pays 1,000.
    EXPECT_EQ(TrapTrainingResourceValidator::getMaxNumber(5001), 10);
    // 100 wood at 20 a trap pays for 5. Iron and food at 0 set no limit, as a trap costs neither.
    setResources(100, 0, 0, 0, 10000, 0);
    EXPECT_EQ(TrapTrainingResourceValidator::getMaxNumber(5001), 5);
    // 60 owned of 50.
    user()->addTrapData(traps(5001, 60, 1));
    setResources(10000, 10000, 10000, 10000, 10000, 0);
    EXPECT_EQ(TrapTrainingResourceValidator::getMaxNumber(5001), -10);
    LogCapture log;
    EXPECT_EQ(TrapTrainingResourceValidator::getMaxNumber(5002), 0);
    EXPECT_TRUE(log.contains("trap locked"));
}

// The result is the largest count within the cap whose price the balance covers. For traps that
// cap is the room left, 10, although validate() of the same class accepts up to 50.
TEST_F(TrainingValidatorsTest, TheDiamondMaximumsCountDownFromTheirCaps) {
    // One diamond a unit: 100 diamonds pay 100.
    EXPECT_EQ(SoldierTrainingImmediateResourceValidator::getMaxNumber(1001), 100);  // of 120
    EXPECT_EQ(SoldierTrainingImmediateValidator::getMaxNumber(1001, 21), 100);     // of 100
    EXPECT_EQ(TrapTrainingImmediateResourceValidator::getMaxNumber(5001), 10);     // room 10
    setResources(10000, 10000, 10000, 10000, 10000, 37.5);
    // 38 soldiers would cost 38 diamonds, more than 37.5, so the half diamond buys nothing.
    EXPECT_EQ(SoldierTrainingImmediateResourceValidator::getMaxNumber(1001), 37);
    EXPECT_EQ(SoldierTrainingImmediateValidator::getMaxNumber(1001, 21), 37);
    EXPECT_EQ(TrapTrainingImmediateResourceValidator::getMaxNumber(5001), 10);
    // A balance that covers no unit.
    setResources(10000, 10000, 10000, 10000, 10000, 0.5);
    EXPECT_EQ(SoldierTrainingImmediateResourceValidator::getMaxNumber(1001), 0);
    EXPECT_EQ(TrapTrainingImmediateResourceValidator::getMaxNumber(5001), 0);
    setResources(10000, 10000, 10000, 10000, 10000, 1000);
    EXPECT_EQ(SoldierTrainingImmediateResourceValidator::getMaxNumber(1001), 120);
    // Locked kinds, a missing queue and a running one give 0, each logged.
    LogCapture log;
    EXPECT_EQ(SoldierTrainingImmediateResourceValidator::getMaxNumber(1002), 0);
    EXPECT_EQ(TrapTrainingImmediateResourceValidator::getMaxNumber(5002), 0);
    EXPECT_EQ(SoldierTrainingImmediateValidator::getMaxNumber(1002, 21), 0);
    EXPECT_TRUE(log.contains("soldier locked"));
    // The queue counts here, unlike in validate() of the same class, which passes with queue 99.
    EXPECT_EQ(SoldierTrainingImmediateValidator::getMaxNumber(1001, 99), 0);
    EXPECT_TRUE(log.contains("queue invalid"));
    EXPECT_EQ(SoldierTrainingImmediateValidator::getMaxNumber(1001, 22), 0);
    EXPECT_TRUE(log.contains("queue busy"));
}

// With a cap of 0 even a count of 1 is too many. The count is checked before the lock, so the text
// speaks of the number and not of a locked kind. The static maximums come to 0 for the same id.
TEST_F(TrainingValidatorsTest, AKindWithoutRecordOrRowIsRefusedNotCrashed) {
    LogCapture log;
    SoldierTrainingValidator unknown;
    unknown.setQueueId(21);
    unknown.setSoldierId(4040);
    unknown.setSoldierNums(1);
    EXPECT_FALSE(unknown.validate());
    EXPECT_EQ(unknown.getText(), "soldier num invalid");  // no row: a cap of 0
    EXPECT_EQ(SoldierTrainingResourceValidator::getMaxNumber(4040), 0);
    EXPECT_EQ(TrapTrainingResourceValidator::getMaxNumber(4040), 0);
    EXPECT_EQ(SoldierTrainingImmediateResourceValidator::getMaxNumber(4040), 0);
    TrapTrainingImmediateResourceValidator price;
    price.setTrapId(4040);
    price.setTrapNums(1);
    EXPECT_FALSE(price.validate());
    EXPECT_TRUE(log.contains("function:"));
}
