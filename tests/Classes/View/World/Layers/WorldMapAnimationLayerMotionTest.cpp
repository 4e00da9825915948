// The march animation layer over time: where a march stands at a moment,
// its fade in and out, the removal of sprite and label when the march ends,
// changes or leaves the region, the forced drawing of an own march, and the
// return marches held back while the battle at their target plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "MarchLayerStage.h"
#include "core/NotificationCenter.h"

namespace march_layer_test {
namespace {

class WorldMapAnimationLayerMotionTest : public Stage {};

// A march of 40 s from (95, 195) to (105, 215), started at -10 s: sprite and
// label walk along the line, the label 55 view pixels above the sprite.
TEST_F(WorldMapAnimationLayerMotionTest, AMarchStandsWhereItsTimeHasTakenIt) {
    auto q = mine(march("u1", 1, 4, 95, 195, 105, 215, 10000, 30000));
    centreAndDrain();
    engine::Sprite* sprite = spriteOf(*q);
    engine::Label* label = labelOf(*q);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(label, nullptr);
    const struct {
        int64_t now;
        float part;
    } cases[] = {{-10000, 0.0f}, {0, 0.25f}, {10000, 0.5f}, {29000, 0.975f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        at(c.now);
        layer->update(0);
        const engine::Vec2 expected = along(*q, c.part);
        EXPECT_NEAR(sprite->getPosition().x, expected.x, 0.5f);
        EXPECT_NEAR(sprite->getPosition().y, expected.y, 0.5f);
        EXPECT_NEAR(label->getPosition().x, expected.x, 0.5f);
        EXPECT_NEAR(label->getPosition().y - sprite->getPosition().y, 55.0f, 0.5f);
        EXPECT_EQ(label->getPosition(), along(*q, c.part, WorldMapAnimationLayer::kLabelOffsetY));
    }
}

// A march that did not set off at its start tile begins at the fraction
// its position parameter gives.
TEST_F(WorldMapAnimationLayerMotionTest, AMarchStartingPartWayBeginsAtItsPositionParameter) {
    engine::ValueMap record = march("u1", 1, 4, 90, 200, 110, 200, 0, 20000);
    record["position_param"] = 0.5;
    auto q = mine(record);
    centreAndDrain();
    layer->update(0);
    engine::Sprite* sprite = spriteOf(*q);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->getPosition().x, along(*q, 0.5f).x, 0.5f);
    EXPECT_NEAR(sprite->getPosition().y, along(*q, 0.5f).y, 0.5f);
}

TEST_F(WorldMapAnimationLayerMotionTest, MarchesFadeInOverTheirFirstSecondAndOutOverTheirLast) {
    const struct {
        const char* what;
        int64_t elapsed;
        int64_t remaining;
        int opacity;
    } cases[] = {
        {"half a second in", 500, 20000, 127},
        {"999 ms in", 999, 20000, 254},
        {"one second in", 1000, 20000, 255},
        {"one second to go", 20000, 1000, 255},
        {"999 ms to go", 20000, 999, 254},
        {"250 ms to go", 20000, 250, 63},
        {"starting in the future", -500, 20000, 0},
    };
    int id = 0;
    for (const auto& c : cases) mine(march("u1", ++id, 4, 95, 200, 105, 200, c.elapsed, c.remaining));
    centreAndDrain();
    layer->update(0);
    id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto q = GameUser::getInstance()->getMarchQueue(++id);
        ASSERT_NE(spriteOf(*q), nullptr);
        EXPECT_EQ(spriteOf(*q)->getOpacity(), c.opacity);
        EXPECT_EQ(labelOf(*q)->getOpacity(), c.opacity);
    }
}

// Times are the server's: its clock's estimate, which the difference moves.
TEST_F(WorldMapAnimationLayerMotionTest, TheFadeReadsTheServerCorrectedTime) {
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200, 0, 20000));
    centreAndDrain();
    GameUser::getInstance()->setTimeDiff(500);
    layer->update(0);
    ASSERT_NE(spriteOf(*q), nullptr);
    EXPECT_EQ(spriteOf(*q)->getOpacity(), 127);
    // 20.4 s on by the client is 19.9 s by the server: still under way.
    at(20400);
    GameUser::getInstance()->setTimeDiff(-500);
    layer->update(0);
    EXPECT_NE(spriteOf(*q), nullptr);
    GameUser::getInstance()->setTimeDiff(0);
    layer->update(0);
    EXPECT_EQ(spriteOf(*q), nullptr);
}

// Sprite and label leave together, in the first frame that finds their
// march ended, idle, changed or outside the region.
TEST_F(WorldMapAnimationLayerMotionTest, SpriteAndLabelLeaveWhenTheirMarchEndsChangesOrLeavesTheRegion) {
    const struct {
        const char* what;
        void (*change)(Stage& stage);
    } cases[] = {
        {"past its end", [](Stage&) { at(10001); }},
        {"no longer busy",
         [](Stage&) {
             engine::ValueMap record = march("u1", 1, 4, 95, 200, 105, 200);
             record["status"] = 0;
             GameUser::getInstance()->addMarchQueue(record);
         }},
        {"turned back (new sprite id)",
         [](Stage&) { GameUser::getInstance()->addMarchQueue(march("u1", 1, 7, 105, 200, 95, 200)); }},
        {"gone", [](Stage&) { GameUser::getInstance()->resetAllData(); }},
    };
    centreAndDrain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        at(0);
        GameUser::getInstance()->setId("u1");
        auto q = mine(march("u1", 1, 4, 95, 200, 105, 200));
        const std::string id = q->getAnimationSpriteId();
        engine::NotificationCenter::getInstance().postNotification("ui_march_queues_updated");
        ASSERT_EQ(layer->getMarchSprites().count(id), 1u);
        layer->update(0);
        ASSERT_EQ(layer->getMarchSprites().count(id), 1u);
        c.change(*this);
        layer->update(0);
        EXPECT_EQ(layer->getMarchSprites().count(id), 0u);
        EXPECT_EQ(layer->getMarchLabels().count(id), 0u);
        EXPECT_EQ(sprites->getChildrenCount(), 0u);
        EXPECT_EQ(labels->getChildrenCount(), 0u);
        GameUser::getInstance()->resetAllData();
    }
}

TEST_F(WorldMapAnimationLayerMotionTest, AMarchLeavesWhenTheRegionMovesOffItsLine) {
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200));
    centreAndDrain();
    director().step(1.0f / 60);
    ASSERT_NE(spriteOf(*q), nullptr);
    ASSERT_TRUE(layer->screenCenterMoveTo(WorldPoint{300, 600, kServer}));
    director().step(1.0f / 60);
    EXPECT_EQ(spriteOf(*q), nullptr);
    EXPECT_EQ(labelOf(*q), nullptr);
    // Back over the line: queued again and drawn anew.
    centreAndDrain();
    EXPECT_NE(spriteOf(*q), nullptr);
}

TEST_F(WorldMapAnimationLayerMotionTest, AMarchPassingItsEndLeavesInTheNextFrame) {
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200, 10000, 1000));
    centreAndDrain();
    director().step(0.5f);
    ASSERT_NE(spriteOf(*q), nullptr);
    EXPECT_EQ(sprites->getChildrenCount(), 1u);
    director().step(0.6f);
    EXPECT_EQ(spriteOf(*q), nullptr);
    EXPECT_EQ(labelOf(*q), nullptr);
    EXPECT_EQ(sprites->getChildrenCount(), 0u);
    EXPECT_EQ(labels->getChildrenCount(), 0u);
}

// After the view moved to a march, it is drawn even when its line misses the
// region; the next frame takes it away again unless the region reaches it.
TEST_F(WorldMapAnimationLayerMotionTest, AForcedOwnMarchIsDrawnOutsideTheRegionUntilTheNextFrame) {
    centreAndDrain();
    auto far = mine(march("u1", 1, 4, 300, 600, 310, 600));
    layer->forceShowMyAnimation(1);
    layer->forceShowMyAnimation(2);
    ASSERT_NE(spriteOf(*far), nullptr);
    EXPECT_TRUE(layer->isForcedShown(1));
    EXPECT_FALSE(layer->isForcedShown(2));
    EXPECT_EQ(layer->getMarchSprites().size(), 1u);
    layer->update(0);
    EXPECT_EQ(spriteOf(*far), nullptr);
    EXPECT_FALSE(layer->isForcedShown(1));

    layer->forceShowMyAnimation(1);
    ASSERT_TRUE(layer->screenCenterMoveTo(WorldPoint{305, 600, kServer}));
    layer->update(0);
    EXPECT_NE(spriteOf(*far), nullptr);
    // An ended march is not drawn, forced or not.
    at(10001);
    layer->update(0);
    layer->forceShowMyAnimation(1);
    EXPECT_FALSE(layer->isForcedShown(1));
}

// "base_battle" value 1 is 2 s: an attack's return march that set off 0.5 s
// ago waits until the battle at its target has played.
TEST_F(WorldMapAnimationLayerMotionTest, AReturnMarchIsHeldBackWhileTheBattleAtItsTargetPlays) {
    auto q = mine(march("u1", 1, 7, 95, 200, 105, 200, 500, 30000));
    centreAndDrain();
    EXPECT_EQ(spriteOf(*q), nullptr);
    EXPECT_EQ(labelOf(*q), nullptr);
    EXPECT_EQ(layer->getDelayedMyAnimations().count("u1_1"), 1u);

    at(1400);
    layer->update(0);
    EXPECT_EQ(spriteOf(*q), nullptr);
    at(1600);
    layer->update(0);
    ASSERT_NE(spriteOf(*q), nullptr);
    EXPECT_NE(labelOf(*q), nullptr);
    EXPECT_EQ(layer->getDelayedMyAnimations().count("u1_1"), 1u);

    // Home: no longer busy, it leaves the set with its sprite.
    engine::ValueMap home = march("u1", 1, 7, 95, 200, 105, 200, 500, 30000);
    home["status"] = 0;
    GameUser::getInstance()->addMarchQueue(home);
    layer->update(0);
    EXPECT_TRUE(layer->getDelayedMyAnimations().empty());
    EXPECT_EQ(spriteOf(*q), nullptr);
}

TEST_F(WorldMapAnimationLayerMotionTest, OnlyFreshAttackReturnsAreHeldBack) {
    const int64_t wrap = int64_t{1} << 32;
    const struct {
        const char* what;
        const char* uid;
        int type;
        int recall;
        int64_t elapsed;
        bool held;
    } cases[] = {
        {"own attack return", "u1", 7, 0, 500, true},
        {"kingdom attack return", "u1", 37, 0, 1999, true},
        {"other's rally return", "u2", 20, 0, 500, true},
        {"other's kingdom rally return", "u3", 42, 0, 0, true},
        {"recalled", "u1", 7, 1, 500, false},
        {"battle over", "u4", 7, 0, 2000, false},
        // The difference is 64-bit: 2^32 ms less 500 is not 500 ms ago.
        {"set off 2^32 - 500 ms ago", "u5", 7, 0, wrap - 500, false},
        {"not a return", "u6", 4, 0, 500, false},
    };
    int id = 0;
    for (const auto& c : cases) {
        engine::ValueMap record = march(c.uid, ++id, c.type, 95, 200, 105, 200, c.elapsed, 30000);
        record["recall"] = c.recall;
        if (std::string(c.uid) == "u1") {
            mine(record);
        } else {
            onMap(record);
        }
    }
    centreAndDrain();
    id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string globalId = MarchQueue::getMarchQueueGlobalId(c.uid, ++id);
        const bool own = std::string(c.uid) == "u1";
        auto q = own ? GameUser::getInstance()->getMarchQueue(id) : WorldDataManager::getInstance()->getMapMarchData(globalId);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(spriteOf(*q) == nullptr, c.held);
        const auto& delayed = own ? layer->getDelayedMyAnimations() : layer->getDelayedOtherAnimations();
        EXPECT_EQ(delayed.count(globalId), c.held ? 1u : 0u);
    }
}

// The hero of a monster attack returns after "base_battle" value 2 (3 s),
// without a place in the delayed sets: the next drawing that reaches it
// after the wait shows it.
TEST_F(WorldMapAnimationLayerMotionTest, AMonsterHeroReturnWaitsWithoutBeingRecordedAsDelayed) {
    auto q = mine(march("u1", 1, 25, 95, 200, 105, 200, 1000, 30000));
    centreAndDrain();
    EXPECT_EQ(spriteOf(*q), nullptr);
    EXPECT_TRUE(layer->getDelayedMyAnimations().empty());
    EXPECT_TRUE(layer->getDelayedOtherAnimations().empty());
    at(2100);
    layer->update(0);
    EXPECT_EQ(spriteOf(*q), nullptr);
    engine::NotificationCenter::getInstance().postNotification("ui_march_queues_updated");
    ASSERT_NE(spriteOf(*q), nullptr);
    EXPECT_EQ(labelOf(*q)->getString(), "Hero");
}

}  // namespace
}  // namespace march_layer_test
