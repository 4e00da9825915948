// The caravan's load list: the loads a slider or a number box sets within the
// trade hall's capacity and the city's stock, the cuts of the other rows when
// the total runs over, the throttled sliders and the taps.

#include <map>
#include <string>
#include <vector>

#include "CaravanStage.h"

namespace {

using caravan_test::Stage;
using Loads = std::map<ResourceType, int>;

// Checks how the load list turns typed text and slider positions into loads, first on the plain
// rebalance function and then through the screen. Each row has an amount in pieces, shown in its
// box, and a load, which is the amount times the weight of its kind: 1 for wood and food, 2 for
// iron, 4 for gold and 0 for stone. A change is capped by the gross capacity and the stock, then
// the other rows give way if the total is too high. Slider moves pass through a timed slot and
// need a later frame, so the clock and the frames are stepped by hand.
class CaravanListTest : public Stage {};

TEST_F(CaravanListTest, ReBalancingCutsTheOtherRowsSmallestFirstAndNeverTheChangedOne) {
    // The results follow equal shares, smallest row first. In "shares" the total is 1,450, so 450
    // must go: 150 from each of three rows. Iron has only 50, which leaves 400 for two rows, so
    // gold gives its 200 and food drops from 300 to 100. In the last case 210 must go: wood gives
    // its 10 and stone the other 200. With equal loads 2 units are too many for three rows of 1,
    // and iron keeps its unit. A changed row above the capacity is not cut when no other row can
    // give.
    const struct {
        const char* label;
        int capacity;
        ResourceType changed;
        Loads before;
        Loads after;
    } cases[] = {
        {"shares", 1000, WOOD, {{STONE, 0}, {WOOD, 900}, {IRON, 50}, {FOOD, 300}, {GOLD, 200}},
         {{STONE, 0}, {WOOD, 900}, {IRON, 0}, {FOOD, 100}, {GOLD, 0}}},
        {"equal loads take two passes", 100, WOOD, {{STONE, 0}, {WOOD, 99}, {IRON, 1}, {FOOD, 1}, {GOLD, 1}},
         {{STONE, 0}, {WOOD, 99}, {IRON, 1}, {FOOD, 0}, {GOLD, 0}}},
        {"rows at 0 stay", 100, STONE, {{STONE, 100}, {WOOD, 0}, {IRON, 30}, {FOOD, 0}, {GOLD, 0}},
         {{STONE, 100}, {WOOD, 0}, {IRON, 0}, {FOOD, 0}, {GOLD, 0}}},
        {"within capacity nothing moves", 1000, IRON, {{STONE, 10}, {WOOD, 20}, {IRON, 900}, {FOOD, 30}, {GOLD, 40}},
         {{STONE, 10}, {WOOD, 20}, {IRON, 900}, {FOOD, 30}, {GOLD, 40}}},
        {"the changed row alone is kept", 0, FOOD, {{STONE, 0}, {WOOD, 0}, {IRON, 0}, {FOOD, 5}, {GOLD, 0}},
         {{STONE, 0}, {WOOD, 0}, {IRON, 0}, {FOOD, 5}, {GOLD, 0}}},
        {"the largest row takes the rest", 500, GOLD, {{STONE, 400}, {WOOD, 10}, {IRON, 0}, {FOOD, 0}, {GOLD, 300}},
         {{STONE, 200}, {WOOD, 0}, {IRON, 0}, {FOOD, 0}, {GOLD, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Loads loads = c.before;
        NewAllianceCaravanListLayer::rebalance(loads, c.changed, c.capacity);
        EXPECT_EQ(loads, c.after);
    }
}

TEST_F(CaravanListTest, SlidersAndBoxesSetLoadsWithinTheCapsAndNeverBelowZero) {
    // Hall 2 has a gross of 1,000 and no tax. The percent is measured against the row's own cap,
    // the smaller of the gross and the stock's load: 300 iron weigh 600, so 600 is 100 %. A stock
    // of 120 gold caps the typed 500 at 120 * 4 = 480. Percents lose their fraction, so 42 of
    // 1,000 shows as 4. In hall 6 half goes in tax, so 1,000 net allows 2,000 gross and 1,500 is
    // 75 %.
    const struct {
        const char* label;
        int hall;
        double stock;  // of every kind
        ResourceType type;
        const char* typed;  // null: the slider goes to the percent
        int percentMoved;
        int gross;
        int load;
        const char* box;
        int percent;
    } cases[] = {
        {"half the capacity by slider", 2, 100000, WOOD, nullptr, 50, 1000, 500, "500", 50},
        {"the stock caps a heavy kind", 2, 300, IRON, nullptr, 100, 1000, 600, "300", 100},
        {"a typed amount above the cap", 2, 100000, WOOD, "99999", 0, 1000, 1000, "1000", 100},
        {"a typed amount above the stock", 2, 120, GOLD, "500", 0, 1000, 480, "120", 100},
        {"a typed amount", 2, 100000, FOOD, "250", 0, 1000, 250, "250", 25},
        {"text without digits", 2, 100000, WOOD, "abc", 0, 1000, 0, "0", 0},
        {"leading digits only", 2, 100000, WOOD, "  42kg", 0, 1000, 42, "42", 4},
        {"a negative amount carries nothing", 2, 100000, WOOD, "-50", 0, 1000, 0, "0", 0},
        {"a kind without weight by slider", 2, 100000, STONE, nullptr, 100, 1000, 0,
         "0", 0},
        {"a kind without weight by box", 2, 100000, STONE, "50", 0, 1000, 0, "0", 0},
        {"no stock", 2, 0, FOOD, nullptr, 100, 1000, 0, "0", 0},
        {"a negative stock", 2, -40, FOOD, "10", 0, 1000, 0, "0", 0},
        {"a tax of 100 %", 3, 100000, WOOD, nullptr, 100, 0, 0, "0", 0},
        {"a capacity of 0", 4, 100000, WOOD, "10", 0, 0, 0, "0", 0},
        {"a broken hall row", 5, 100000, WOOD, nullptr, 100, 0, 0, "0", 0},
        {"half in tax doubles the gross", 6, 100000, WOOD, "1500", 0, 2000, 1500, "1500", 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        setStock(c.stock, c.stock, c.stock, c.stock, c.stock);
        NewAllianceCaravanLayer* screen = ready(c.hall);
        ASSERT_NE(screen, nullptr);
        NewAllianceCaravanListLayer* rows = list(screen);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->getCaravanLoad(), c.gross);
        if (c.typed != nullptr) {
            type(rows, c.type, c.typed);
        } else {
            drag(rows, c.type, c.percentMoved);
        }
        EXPECT_EQ(rows->getLoad(c.type), c.load);
        EXPECT_EQ(boxText(rows, c.type), c.box);
        EXPECT_EQ(percent(rows, c.type), c.percent);
        // Only one row is loaded, so the total equals its load. It is counted before tax: hall 6
        // reports the full 1,500.
        EXPECT_EQ(screen->getCurrentLoad(), c.load);
        for (const auto& amount : rows->getResources()) EXPECT_GE(amount.second, 0) << amount.first;
        scene_->closeNewAllianceCaravanLayer();
        frames(2);
        // Drops the hall of this case so that the next one starts without it.
        BuildingDataManager::getInstance()->resetAllData();
    }
}

TEST_F(CaravanListTest, ARowThatPushesTheTotalOverTheCapacityCutsTheOthersAndTheBoxesFollow) {
    NewAllianceCaravanLayer* screen = ready(2);  // gross 1000, no tax
    ASSERT_NE(screen, nullptr);
    NewAllianceCaravanListLayer* rows = list(screen);
    ASSERT_NE(rows, nullptr);
    type(rows, IRON, "25");   // 50 load units at weight 2
    type(rows, GOLD, "50");   // 200 at weight 4
    type(rows, FOOD, "300");  // 300
    EXPECT_EQ(screen->getCurrentLoad(), 550);
    // 550 + 900 is 1,450, so 450 must go from the other rows: iron loses its 50, gold its 200 and
    // food 200 of its 300.
    type(rows, WOOD, "900");
    EXPECT_EQ(rows->getLoad(WOOD), 900);
    EXPECT_EQ(rows->getLoad(IRON), 0);
    EXPECT_EQ(rows->getLoad(GOLD), 0);
    EXPECT_EQ(rows->getLoad(FOOD), 100);
    EXPECT_EQ(rows->getTotalCurrentLoad(), 1000);
    EXPECT_EQ(screen->getCurrentLoad(), 1000);
    EXPECT_EQ(boxText(rows, IRON), "0");
    EXPECT_EQ(boxText(rows, GOLD), "0");
    EXPECT_EQ(boxText(rows, FOOD), "100");
    EXPECT_EQ(percent(rows, FOOD), 10);
    EXPECT_EQ(rows->getResources(), (Loads{{STONE, 0}, {WOOD, 900}, {IRON, 0}, {FOOD, 100}, {GOLD, 0}}));
}

TEST_F(CaravanListTest, SliderMovesAreAppliedOnALaterFrameAtMostOnceEveryTenMilliseconds) {
    NewAllianceCaravanLayer* screen = ready(2);
    ASSERT_NE(screen, nullptr);
    NewAllianceCaravanListLayer* rows = list(screen);
    ASSERT_NE(rows, nullptr);
    drag(rows, WOOD, 10);
    EXPECT_EQ(rows->getLoad(WOOD), 100);

    // Within 10 ms of the last applied change: held, and a later slider replaces it.
    stagefixture::step(0.0f);
    // The handler is called directly, without the frames a full drag would run, so the move stays
    // waiting. There is a single waiting slot, and the food move below takes iron's place in it.
    rows->getSlider(IRON)->setPercent(40);
    rows->onSliderPercentChanged(rows->getSlider(IRON));
    rows->getSlider(FOOD)->setPercent(30);
    rows->onSliderPercentChanged(rows->getSlider(FOOD));
    engine::Clock::advance(9);
    stagefixture::step(0.0f);
    EXPECT_TRUE(rows->isSliderPending());
    EXPECT_EQ(rows->getLoad(FOOD), 0);
    // The tenth millisecond opens the slot. Only food is applied, 30 % of 1,000; the replaced iron
    // move is lost, not queued.
    engine::Clock::advance(1);
    stagefixture::step(0.0f);
    EXPECT_FALSE(rows->isSliderPending());
    EXPECT_EQ(rows->getLoad(FOOD), 300);
    EXPECT_EQ(rows->getLoad(IRON), 0);
    EXPECT_EQ(rows->getLoad(WOOD), 100);
}

TEST_F(CaravanListTest, ATapOnARowsTapAreaIsTakenAndOthersAreNot) {
    NewAllianceCaravanLayer* screen = ready(2);
    ASSERT_NE(screen, nullptr);
    NewAllianceCaravanListLayer* rows = list(screen);
    ASSERT_NE(rows, nullptr);
    for (const ResourceConfig& config : NewAllianceCaravanListLayer::getResourceConfigs()) {
        SCOPED_TRACE(config.type);
        engine::Widget* row = rows->getRow(config.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTag(), config.type + 100);
        EXPECT_EQ(textOf(row, RN::kName), game::ui::getText(config.nameKey));
        // A tap on the row is taken, so it does not pass on to what lies below, but it must not
        // change the load.
        EXPECT_TRUE(rows->onClick(touches_.on(row, RN::kTapArea)));
        EXPECT_EQ(rows->getLoad(config.type), 0);
    }
    EXPECT_FALSE(rows->onClick(touches_.nowhere()));
}

}  // namespace
