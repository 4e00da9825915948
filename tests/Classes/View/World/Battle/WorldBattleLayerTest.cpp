// The march setup and its troop list driven on a stage: the automatic
// choice, slid and typed counts against the soldiers at home and the
// capacity, the summary, the hero row, the waits and what deploy sends.

#include <string>
#include <vector>

#include "MarchSetupStage.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include <cmath>
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Battle/BarrackData.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/ColorLayer.h"
#include "ui/Button.h"

namespace {

using march_setup::kEmpty;
using march_setup::kGems;
using Counts = std::vector<std::string>;

class WorldBattleLayerTest : public march_setup::Stage {};

// Covers the list before and after the auto fill button, Button_10. The fill walks the rows in
// display order and gives each kind as many as are at home or as still fit: 600 of 1003 leave room
// for 400 of the 800 of 1002, and the last two rows get none.
TEST_F(WorldBattleLayerTest, TheFirstFillShowsNothingChosenAndAutoFillTakesHighLevelsFirstUpToTheCapacity) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup->getItemsLayer(), nullptr);
    // Level 3, then the two of level 2 by id, then level 1; 1005 has nobody at home.
    EXPECT_EQ(counts(setup), (Counts{"1003:0", "1002:0", "1004:0", "1001:0"}));
    EXPECT_EQ(row(setup, 1005), nullptr);
    // Label_21 is what stays at home, not what marches: 600 while nothing is chosen, and for 1002
    // after the fill 800 - 400 = 400.
    EXPECT_EQ(text(row(setup, 1003), "Label_21"), "600");
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_7"), "0/1,000");
    EXPECT_FALSE(setup->getDeployButton()->isBright());

    EXPECT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_10")));
    EXPECT_EQ(counts(setup), (Counts{"1003:600", "1002:400", "1004:0", "1001:0"}));
    EXPECT_EQ(slider(setup, 1002)->getPercent(), 50);
    EXPECT_EQ(text(row(setup, 1002), "Label_21"), "400");
    // Kinds with a count of 0 are not kept in the preselection, so two entries stand for four
    // rows.
    EXPECT_EQ(setup->getItemsLayer()->getPreselection().size(), 2u);
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_7"), "1,000/1,000");
    // 600 x 5 + 400 x 3.
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_8"), "4,200");
    EXPECT_TRUE(setup->getDeployButton()->isBright());
    // The auto fill also takes the hero along.
    EXPECT_TRUE(setup->isHeroJoined());
    EXPECT_TRUE(ui_is_visible(setup->getItemsLayer()->getHeroRow(), "Image_8"));
}

// A kind without rules shows no row; it sorts after every kind with rules,
// so it never takes the capacity before them.
TEST_F(WorldBattleLayerTest, AKindWithoutRulesComesAfterEveryOtherInTheAutomaticChoice) {
    // The unknown kinds lie below and above the known ids, so sorting by id alone would put one of
    // them first. If the 900 of 999 were taken early, only 100 places would be left for 1003.
    setSoldiers({{999, 900}, {1003, 600}, {1002, 800}, {1004, 100}, {1001, 500}, {1005, 0}, {2000, 300}});
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(counts(setup), (Counts{"1003:0", "1002:0", "1004:0", "1001:0"}));
    EXPECT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_10")));
    EXPECT_EQ(counts(setup), (Counts{"1003:600", "1002:400", "1004:0", "1001:0"}));
    const auto& chosen = setup->getItemsLayer()->getPreselection();
    EXPECT_EQ(chosen.count(999), 0u);
    EXPECT_EQ(chosen.count(2000), 0u);
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_7"), "1,000/1,000");
}

// Slid counts stay between 0 and the soldiers at home, and the total within
// the capacity, whatever the typed counts were before.
TEST_F(WorldBattleLayerTest, SlidCountsStayWithinHomeAndCapacity) {
    // Each case types its counts first and drags afterwards, on a newly opened screen. The
    // expected list covers all four rows, so a drag that disturbs another row fails too.
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> typed;
        std::vector<std::pair<int, int>> drags;
        Counts expected;
        int percentOfLast;
    } cases[] = {
        {"a drag up takes what it asks for", {}, {{1003, 50}}, {"1003:300", "1002:0", "1004:0", "1001:0"}, 50},
        {"a drag past the room left stops at the capacity", {}, {{1003, 100}, {1002, 100}},
         {"1003:600", "1002:400", "1004:0", "1001:0"}, 50},
        {"a drag up at full capacity stays where it was", {}, {{1003, 100}, {1002, 100}, {1001, 80}},
         {"1003:600", "1002:400", "1004:0", "1001:0"}, 0},
        {"a drag down leaves the other rows", {}, {{1003, 100}, {1002, 100}, {1003, 50}},
         {"1003:300", "1002:400", "1004:0", "1001:0"}, 50},
        {"a count typed above home slides back within home", {{1003, "900"}}, {{1003, 100}},
         {"1003:600", "1002:0", "1004:0", "1001:0"}, 100},
        {"a count typed over the capacity is bounded, the next row slides into the room left", {{1003, "2,000"}},
         {{1002, 100}}, {"1003:600", "1002:400", "1004:0", "1001:0"}, 50},
        {"a slide down within a total over the capacity comes back to the room", {{1003, "600"}, {1002, "900"}},
         {{1002, 75}}, {"1003:600", "1002:400", "1004:0", "1001:0"}, 50},
        {"a negative typed count slides from 0", {{1001, "-300"}}, {{1001, 10}},
         {"1003:0", "1002:0", "1004:0", "1001:50"}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldBattleLayer* setup = openOn(kEmpty);
        ASSERT_NE(setup, nullptr);
        for (const auto& t : c.typed) type(setup, t.first, t.second);
        for (const auto& d : c.drags) drag(setup, d.first, d.second);
        EXPECT_EQ(counts(setup), c.expected);
        // The slider snaps back to the count that was applied. In the case that drags 1002 to 75
        // percent, 600 of its 800 are asked for, 1003 already holds 600 of the 1,000 places, and
        // the 400 that fit put the slider at 50.
        EXPECT_EQ(slider(setup, c.drags.back().first)->getPercent(), c.percentOfLast);
        // The cases share one stage, so each screen is taken off before the next one opens.
        setup->removeFromParent();
    }
}

TEST_F(WorldBattleLayerTest, ASliderOfAKindWhoseSoldiersAllLeftShowsNothingToSend) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    drag(setup, 1004, 100);
    ASSERT_EQ(count(setup, 1004), "100");
    // The kind marched off meanwhile; its row is still shown.
    setSoldiers({{1004, 0}});
    // With none at home, 60 percent of 0 is 0, and the percentage worked back from it would be 0 /
    // 0. The row has to settle on 0 for the count, the slider and the soldiers left.
    drag(setup, 1004, 60);
    EXPECT_EQ(count(setup, 1004), "0");
    EXPECT_EQ(slider(setup, 1004)->getPercent(), 0);
    EXPECT_EQ(text(row(setup, 1004), "Label_21"), "0");
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_7"), "0/1,000");
    // A count typed for it is bounded by none at home; the slider stays defined.
    type(setup, 1004, "7");
    EXPECT_EQ(count(setup, 1004), "0");
    EXPECT_EQ(slider(setup, 1004)->getPercent(), 0);
    EXPECT_EQ(text(row(setup, 1004), "Label_21"), "0");
}

TEST_F(WorldBattleLayerTest, SlidersApplyTheLastMoveOncePerFrameAfterTenMilliseconds) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    WorldBattleItemsLayer* items = setup->getItemsLayer();
    // Gets the 10 ms gap out of the way, so the frame below is free to apply a move at once.
    engine::Clock::advance(20);
    slider(setup, 1003)->setPercent(10);
    items->onSliderPercentChanged(slider(setup, 1003));
    slider(setup, 1002)->setPercent(25);
    items->onSliderPercentChanged(slider(setup, 1002));
    // Two sliders moved before this frame, but only one pending move is kept. 1002 gets 25 percent
    // of 800, which is 200, while 1003 stays at 0 although its slider was set to 10.
    frames();
    // Only the last moved slider counts.
    EXPECT_EQ(count(setup, 1003), "0");
    EXPECT_EQ(count(setup, 1002), "200");
    // A move within 10 ms of the last one waits for a later frame.
    slider(setup, 1001)->setPercent(20);
    items->onSliderPercentChanged(slider(setup, 1001));
    // 4 ms after the last applied move is too early. The next step makes it 12 ms, and the waiting
    // move then gives 20 percent of 500, which is 100.
    stagefixture::step(0.004f);
    EXPECT_EQ(count(setup, 1001), "0");
    stagefixture::step(0.008f);
    EXPECT_EQ(count(setup, 1001), "100");
}

// The fields never hold more than the march takes: a typed count is bounded
// as a dragged one is, by the soldiers at home and by the room the other rows
// leave under the capacity (1,000 here).
TEST_F(WorldBattleLayerTest, ATypedCountIsBoundedByTheSoldiersAtHomeAndTheCapacity) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    type(setup, 1001, "1200");  // 500 at home
    EXPECT_EQ(count(setup, 1001), "500");
    EXPECT_EQ(slider(setup, 1001)->getPercent(), 100);
    EXPECT_EQ(text(row(setup, 1001), "Label_21"), "0");
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_7"), "500/1,000");
    // 500 soldiers with a load of 2 each. The load follows the bounded count, not the 1,200 that
    // were typed.
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_8"), "1,000");
    type(setup, 1002, "40");
    EXPECT_EQ(count(setup, 1002), "40");
    // The slider follows a typed count: 40 of the 800 at home are 5 percent.
    EXPECT_EQ(slider(setup, 1002)->getPercent(), 5);
    EXPECT_EQ(setup->getItemsLayer()->getTotalCount(), 540);
    type(setup, 1002, "800");  // 800 at home, but room for 500
    EXPECT_EQ(count(setup, 1002), "500");
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_7"), "1,000/1,000");
    // A negative count becomes 0 and frees its places, so the total drops from 1,000 to the 500 of
    // the other row.
    type(setup, 1001, "-5");
    EXPECT_EQ(count(setup, 1001), "0");
    EXPECT_EQ(setup->getItemsLayer()->getTotalCount(), 500);
}

TEST_F(WorldBattleLayerTest, TheSummaryShowsTimeAndBonusAndTheGemMineShowsGold) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    // Built with the same helper the label is compared against further down, so the test pins the
    // time shown and not the format of a duration.
    const std::string zero = "March time: " + getTimeDiffDeviationString(0);
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_16"), zero);
    EXPECT_NE(text(setup->getSummaryPanel(), "Label_17").find("Bonus: "), std::string::npos);
    drag(setup, 1001, 20);
    const WorldPoint home{100, 100, march_setup::kOwn};
    // 20 percent of the 500 of 1001 march, and 10 is the speed of that kind in the table. With a
    // single kind chosen its speed is the speed of the march.
    const int seconds = WorldController::getInstance()->getTroopMarchTime(home, kEmpty, 10, false);
    // Guards the comparison below: if the time came out as 0, the label could match without ever
    // having changed from its first state.
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_16"), "March time: " + getTimeDiffDeviationString(seconds));
    setup->removeFromParent();

    // On a gem mine the load is shown in gold: 100 x 2 = 200 of load, gold weight 5.
    storeTile(kGems, TileData::Gold);
    setup = openOn(kGems);
    ASSERT_NE(setup, nullptr);
    drag(setup, 1001, 20);
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_8"), "40");
}

TEST_F(WorldBattleLayerTest, TheGoldOfALoadIsDefinedForEveryGoldWeight) {
    // The weight is cut to a whole number before dividing: 5.9 counts as 5, so 1003 gives 200,
    // where dividing by 5.9 would give 170. For the same reason 0.5 counts as 0 and falls under
    // the rule for unusable weights.
    const struct {
        int load;
        double weight;
        int gold;
    } cases[] = {
        {1000, 5.0, 200}, {1003, 5.9, 200}, {999, 1.0, 999},
        // No usable weight: the load itself, never a division by zero.
        {1000, 0.5, 1000}, {1000, 0.0, 1000}, {1000, -3.0, 1000}, {1000, std::nan(""), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        EXPECT_EQ(WorldBattleLayer::goldOfLoad(c.load, c.weight), c.gold);
    }
}

// Works on the troop list alone, without the setup screen around it. The reason depends on the
// hero's status and on the mode, and a mode that bars the hero does so even when the hero is in
// the city.
TEST_F(WorldBattleLayerTest, TheHeroRowSaysWhyTheHeroCannotMarch) {
    const struct {
        const char* what;
        int status;
        WorldBattleLayer::Mode mode;
        const char* reason;  // null: the toggle is offered
    } cases[] = {
        {"in the city", 0, WorldBattleLayer::WORLD, nullptr},
        {"captured", 2, WorldBattleLayer::WORLD, "Your hero has been captured."},
        {"fallen", 3, WorldBattleLayer::WORLD, "Your hero has fallen."},
        {"marching", 1, WorldBattleLayer::WORLD, "Your hero is away from the city."},
        {"away", 5, WorldBattleLayer::WORLD_RALLY, "Your hero is away from the city."},
        {"status 4", 4, WorldBattleLayer::WORLD, nullptr},
        {"an alliance war", 0, WorldBattleLayer::ALLIANCE_WAR, "Your hero cannot join this march."},
        {"reinforcing outside the kingdom city", 0, WorldBattleLayer::REINFORCE,
         "Your hero cannot join this march."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero(c.status);
        WorldBattleItemsLayer* items = WorldBattleItemsLayer::create();
        ASSERT_NE(items, nullptr);
        scene_->addChild(items);
        // The mode is set before the tile data, since the hero row read below reflects both.
        items->setBattleMode(c.mode);
        items->updateTileData(nullptr, kEmpty);
        engine::Widget* heroRow = items->getHeroRow();
        EXPECT_EQ(text(heroRow, "Label_9"), "Sir {0} <b>");
        // The toggle, Image_7, and the panel with the reason, Panel_24, exclude each other:
        // exactly one of them shows in each case.
        EXPECT_EQ(ui_is_visible(heroRow, "Image_7"), c.reason == nullptr);
        EXPECT_EQ(ui_is_visible(heroRow, "Panel_24"), c.reason != nullptr);
        if (c.reason != nullptr) {
            EXPECT_EQ(text(heroRow, "Label_23"), c.reason);
        }
        items->removeFromParent();
    }
}

TEST_F(WorldBattleLayerTest, TheHeroToggleJoinsTheHeroOnlyFromTheCity) {
    // Status 4 has no reason text, so the toggle is offered as for a hero in the city. The refusal
    // comes only with the tap.
    hero(4);
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    WorldBattleItemsLayer* items = setup->getItemsLayer();
    engine::Widget* heroRow = items->getHeroRow();
    ASSERT_TRUE(ui_is_visible(heroRow, "Image_7"));
    // The tap is taken even though the hero may not join: onClick returns true, and an alert
    // explains the refusal.
    EXPECT_TRUE(items->onClick(tapOn(heroRow, "Image_7")));
    frames();
    EXPECT_EQ(alerts, (std::vector<std::string>{"A200036/300607"}));
    EXPECT_FALSE(setup->isHeroJoined());
    // A point away from the row is not taken, so the tap stays free for other handlers.
    EXPECT_FALSE(items->onClick(tapAt(engine::Vec2(5, 5))));

    // The status changes under the open list and the same row is tapped again without a refill, so
    // the toggle has to look at the hero's status at the moment of the tap.
    hero(0);
    EXPECT_TRUE(items->onClick(tapOn(heroRow, "Image_7")));
    EXPECT_TRUE(setup->isHeroJoined());
    EXPECT_TRUE(ui_is_visible(heroRow, "Image_8"));
    EXPECT_TRUE(items->onClick(tapOn(heroRow, "Image_7")));
    EXPECT_FALSE(setup->isHeroJoined());
    EXPECT_FALSE(ui_is_visible(heroRow, "Image_8"));
}

TEST_F(WorldBattleLayerTest, NoSoldiersAtHomeShowTheEmptyTipAndBlockTheHero) {
    // The four kinds that SetUp placed at home go to 0; 1005 was there with 0 from the start.
    setSoldiers({{1003, 0}, {1002, 0}, {1004, 0}, {1001, 0}});
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->getItemsLayer()->getItems().empty());
    EXPECT_TRUE(setup->getItemsLayer()->getEmptyTip()->isVisible());
    // The hero is in the city here, but with no soldiers to lead the panel replaces the toggle all
    // the same.
    EXPECT_TRUE(ui_is_visible(setup->getItemsLayer()->getHeroRow(), "Panel_24"));
    // With nothing chosen, the deploy button does not take the tap.
    EXPECT_FALSE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
}

TEST_F(WorldBattleLayerTest, TheSoldierWaitEndsOnTheAnswerOrAfterThirtySeconds) {
    WorldBattleLayer* setup = openOn(kEmpty, false);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
    EXPECT_TRUE(setup->getMask()->isVisible());
    EXPECT_FALSE(setup->getSummaryPanel()->isVisible());
    // Taps are ignored while waiting.
    EXPECT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_10")));
    EXPECT_EQ(setup->getItemsLayer(), nullptr);
    // One second more than the 30-second wait. The time-out removes spinner and mask but leaves
    // the summary hidden, as there is still nothing to show.
    engine::Clock::advance(31000);
    frames(2);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));
    EXPECT_FALSE(setup->getMask()->isVisible());
    EXPECT_FALSE(setup->getSummaryPanel()->isVisible());
    // An answer after the wait is over is not taken; opening the screen
    // again waits anew and the answer fills it.
    soldierAnswer();
    EXPECT_FALSE(setup->getSummaryPanel()->isVisible());
    // The same screen is reused for another target. This starts a new wait and replaces the tile
    // id, which is why the last check expects kGems and not kEmpty.
    setup->lazyUpdateTileData(nullptr, kGems);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
    soldierAnswer();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));
    EXPECT_TRUE(setup->getSummaryPanel()->isVisible());
    ASSERT_NE(setup->getItemsLayer(), nullptr);
    EXPECT_EQ(setup->getItemsLayer()->getItems().size(), 4u);
    EXPECT_EQ(setup->getTileId(), TileData::generateId(kGems));
}

TEST_F(WorldBattleLayerTest, DeploySendsTheMarchForTheTargetAndWaitsForItsAnswer) {
    // 33 and 34 percent of the 600 soldiers lie on either side of the smallest load accepted for
    // gathering on a free mine. The occupied mine is attacked with just 1 percent, so that minimum
    // does not apply to an attack.
    const struct {
        const char* what;
        int type;  // 0: no tile record
        const char* occupant;
        int percentOf1003;
        int marchType;  // -1: nothing sent
        std::vector<std::string> alerts;
    } cases[] = {
        {"an empty tile is camped on", 0, "", 50, 1, {}},
        {"a free gem mine with a load of 995 is refused", TileData::Gold, "", 33, -1, {"A200036/W40003"}},
        {"a free gem mine with a load of 1,000 is gathered on", TileData::Gold, "", 34, 2, {}},
        {"an occupied gem mine is attacked", TileData::Gold, "lord-2", 1, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        transport_.clear();
        alerts.clear();
        // Drops the tile of the previous case. Otherwise a case with type 0, or one with no
        // occupant, would start from a leftover record.
        WorldDataManager::getInstance()->resetAllData();
        if (c.type != 0) storeTile(kGems, c.type, c.occupant);
        WorldBattleLayer* setup = openOn(kGems);
        ASSERT_NE(setup, nullptr);
        // With this alert switched off, the tap on deploy goes straight on to the march and no
        // question about the hero comes first.
        LocalDataManager::getInstance()->setMarchHeroAlertOn(false);
        drag(setup, 1003, c.percentOf1003);
        EXPECT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
        frames();
        EXPECT_EQ(alerts, c.alerts);
        const auto marches = sent("m");
        if (c.marchType < 0) {
            EXPECT_TRUE(marches.empty());
            // A refused march starts no wait, so the player can change the selection at once.
            EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));
        } else {
            ASSERT_EQ(marches.size(), 1u);
            const engine::ValueMap& params = marches[0].getParams();
            EXPECT_EQ(params.at("queueid").asInt(), march_setup::kIdleQueue);
            EXPECT_EQ(params.at("endX").asInt(), 122);
            EXPECT_EQ(params.at("endY").asInt(), 132);
            // The screen remembers the queue it used. The march answer carries an id, and
            // comparing the two tells its own march from another one.
            EXPECT_EQ(setup->getMarchQueueId(), march_setup::kIdleQueue);
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
            EXPECT_TRUE(setup->getMask()->isVisible());
        }
        setup->removeFromParent();
    }
}

// A march operation that sends nothing (here no idle march queue) still
// shows the result spinner over the mask, taking no taps, until the wait's
// time-out; the screen then stays open with its selection.
TEST_F(WorldBattleLayerTest, AMarchThatSendsNothingKeepsItsSpinnerUntilTheTimeOut) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    LocalDataManager::getInstance()->setMarchHeroAlertOn(false);
    drag(setup, 1003, 50);
    // The record with the same id replaces the idle one, and status 1 makes the only queue busy.
    // It happens after the drag, so the deploy button is already usable.
    GameUser::getInstance()->addMarchQueue({{"id", march_setup::kIdleQueue}, {"uid", "me"}, {"status", 1}});
    transport_.clear();
    EXPECT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
    frames();
    EXPECT_TRUE(sent("m").empty());
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
    EXPECT_TRUE(setup->getMask()->isVisible());
    // A second tap during the wait is swallowed as well; the count of requests at the end shows
    // that it sent nothing.
    EXPECT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
    // Stops one second short of the time-out to show that the spinner does not end early. The next
    // advance completes the wait.
    engine::Clock::advance(RequestWait::kTimeoutMs - 1000);
    frames();
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
    engine::Clock::advance(1000);
    frames(2);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));
    EXPECT_FALSE(setup->getMask()->isVisible());
    // Still having a parent means the screen was not closed by the time-out.
    EXPECT_NE(setup->getParent(), nullptr);
    EXPECT_TRUE(sent("m").empty());
}

TEST_F(WorldBattleLayerTest, TheMarchAnswerEndsTheWaitAndOnlyTheOwnMarchCloses) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    LocalDataManager::getInstance()->setMarchHeroAlertOn(false);
    drag(setup, 1001, 10);
    std::vector<std::string> guide;
    // Collects the tutorial steps the screen announces. The fixture is the owner, so TearDown
    // removes the observer, and the lambda must not run after this test body because it refers to
    // a local.
    engine::NotificationCenter::getInstance().addObserver(
        this, [&guide](const engine::Notice& o) { guide.push_back(o.map()->at("command").asString()); },
        "guide_waiting_update");
    ASSERT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(setup));
    // Another march's answer ends the wait but leaves the screen.
    engine::ValueMap other{{"id", 99}};
    engine::NotificationCenter::getInstance().postNotification("ui_march_ok", &other);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));
    EXPECT_TRUE(guide.empty());
    // The own one: the tutorial's step (the scene closes the screen).
    ASSERT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
    engine::ValueMap own{{"id", march_setup::kIdleQueue}};
    engine::NotificationCenter::getInstance().postNotification("ui_march_ok", &own);
    EXPECT_EQ(guide, (std::vector<std::string>{"march"}));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));

    // A refusal and a time-out end the wait too.
    ASSERT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
    engine::ValueMap refusal{{"errorCode", 7}};
    engine::NotificationCenter::getInstance().postNotification("ui_march_error", &refusal);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));
    ASSERT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_11")));
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(setup));
    // Just over the 30 seconds, with no answer posted: the time-out alone has to clear the spinner
    // and the mask.
    engine::Clock::advance(30001);
    frames(2);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(setup));
    EXPECT_FALSE(setup->getMask()->isVisible());
}

TEST_F(WorldBattleLayerTest, TheTakeHeroAnswersSendAtOnceOrOnlySwitchTheHeroOn) {
    WorldBattleLayer* setup = openOn(kEmpty);
    ASSERT_NE(setup, nullptr);
    drag(setup, 1001, 10);
    transport_.clear();
    // The two answers of the hero question arrive as notifications, so no tap on deploy is needed
    // here. This one turns the hero on and leaves the sending to a later tap.
    engine::NotificationCenter::getInstance().postNotification("ui_world_will_take_hero", nullptr);
    EXPECT_TRUE(setup->isHeroJoined());
    EXPECT_TRUE(sent("m").empty());
    // Puts the hero back, since the answer before switched it on. The request below can then carry
    // false for "general".
    setup->changeGeneralJoinedStatus(false);
    engine::NotificationCenter::getInstance().postNotification("ui_world_will_not_take_hero", nullptr);
    // Declining sends the march at once, exactly one request, with the 50 soldiers chosen above.
    ASSERT_EQ(sent("m").size(), 1u);
    EXPECT_FALSE(sent("m")[0].getParams().at("general").asBool());
}

TEST_F(WorldBattleLayerTest, TheEntryPointsSetModeAndTarget) {
    // Opened without the answer, because mode and target are set by the entry point itself and not
    // by the soldier data.
    WorldBattleLayer* setup = openOn(kEmpty, false);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD);
    EXPECT_EQ(setup->getTileId(), TileData::generateId(kEmpty));
    // The overload with a number in the middle opens a rally; the number is kept as the index of
    // the rally time.
    setup->lazyUpdateTileData(nullptr, 1, kGems);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD_RALLY);
    EXPECT_EQ(setup->getRallyTimeIndex(), 1);
    // A rally's time label shows 0 once an option is chosen.
    soldierAnswer();
    drag(setup, 1001, 10);
    EXPECT_EQ(text(setup->getSummaryPanel(), "Label_16"), "March time: 0");
    // Outside an alliance the alliance entry points change nothing.
    AllianceDataManager::getInstance()->setAllianceId("");
    // Both calls return without effect, so the mode is still that of the rally opened before.
    setup->lazyUpdateAllianceWarData(std::make_shared<AllianceWarData>(3));
    setup->lazyUpdateAllianceMember(kEmpty, "a1", "friend");
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD_RALLY);
    AllianceDataManager::getInstance()->setAllianceId("a1");
    // Being in an alliance is not enough: the member's alliance, a2, has to match the player's
    // own, a1. Only the call after this one meets that and switches to reinforcing, with the
    // member as the target user.
    setup->lazyUpdateAllianceMember(kEmpty, "a2", "friend");
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD_RALLY);
    setup->lazyUpdateAllianceMember(kEmpty, "a1", "friend");
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::REINFORCE);
    EXPECT_EQ(setup->getUserId(), "friend");
}

}  // namespace
