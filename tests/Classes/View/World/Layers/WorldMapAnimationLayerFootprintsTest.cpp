// The marches' footprint trails: which marches get one, full or sliced, in
// which colour and at which speed, when a trail goes, and the march popup
// switching another player's long trail to full and back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Data/Queue/BoostInfo.h"
#include "MarchLayerStage.h"
#include "View/World/Layers/WorldFootprintBatchSprite.h"
#include "2d/TextureCache.h"
#include "View/World/Layers/WorldFootprintSpriteCell.h"
#include "core/NotificationCenter.h"

namespace march_layer_test {
namespace {

using engine::Color3B;

class WorldMapAnimationLayerFootprintsTest : public Stage {
protected:
    // Looks the trail up by the march's current footprint id. After a speed-up the id is a new
    // one, so this returns nothing until the march is redrawn, and a stale trail has to be looked
    // up by the id saved beforehand. A node of another type comes back as null.
    std::vector<WorldFootprintBatchSprite*> trailOf(const MarchQueue& q) const {
        std::vector<WorldFootprintBatchSprite*> pieces;
        const auto found = layer->getFootprintSprites().find(q.getFootprintSpriteId());
        if (found == layer->getFootprintSprites().end()) return pieces;
        for (engine::Node* node : found->second) pieces.push_back(dynamic_cast<WorldFootprintBatchSprite*>(node));
        return pieces;
    }
    static void post(const std::string& name, engine::ValueMap payload) {
        engine::NotificationCenter::getInstance().postNotification(name, &payload);
    }
    static float length(const WorldFootprintBatchSprite* piece) {
        return std::hypot(piece->getEndPos().x - piece->getStartPos().x, piece->getEndPos().y - piece->getStartPos().y);
    }
};

// Which marches get a trail, full or sliced, and its colour. The region is
// around (100, 200); every line crosses it.
TEST_F(WorldMapAnimationLayerFootprintsTest, TrailKindAndColourFollowTheMarchAndItsRelation) {
    // The alliance has to be set before the marches are added, so that the "A1" march counts as a
    // friend while the "A9" ones stay strangers.
    AllianceDataManager::getInstance()->setAllianceId("A1");
    struct Case {
        const char* what;
        const char* uid;
        int type;
        float sx, sy, ex, ey;
        const char* aid;
        const char* target;
        std::size_t pieces;  // 0 none, 1 full, 2 sliced
        Color3B colour;
    };
    const Color3B own(100, 220, 255), ally(120, 250, 170), other(250, 160, 100), red(255, 0, 0);
    // Each case runs on lines of its own so that the trails stay apart. For other players 8 tiles
    // is the limit: 7 by 3 tiles is about 7.6 and is drawn in full, exactly 8 is sliced. Own and
    // alliance marches of 40 tiles stay whole, and so does an attack on the player, in red. The
    // same target with type 11 changes nothing.
    const std::vector<Case> cases = {
        {"own long attack", "u1", 4, 80, 200, 120, 200, "", "", 1, own},
        {"own gathering", "u1", 3, 95, 200, 105, 200, "", "", 1, own},
        {"alliance long attack", "u2", 4, 80, 201, 120, 201, "A1", "", 1, ally},
        {"other, 7.6 tiles", "u3", 3, 96, 199, 103, 202, "A9", "", 1, other},
        {"other, exactly 8 tiles", "u3", 3, 96, 203, 104, 203, "A9", "", 2, other},
        {"other, 40 tiles", "u3", 11, 80, 204, 120, 204, "A9", "", 2, other},
        {"other attacking the player", "u3", 4, 80, 205, 120, 205, "A9", "u1", 1, red},
        {"other attacking someone else", "u3", 4, 80, 206, 120, 206, "A9", "u8", 2, other},
        {"other helping the player", "u3", 11, 80, 207, 120, 207, "A9", "u1", 2, other},
        {"rally member type 15", "u3", 15, 96, 208, 104, 208, "A9", "", 2, other},
        {"hero release", "u3", 26, 96, 209, 100, 209, "A9", "", 1, other},
        {"scout 6", "u3", 6, 96, 210, 100, 210, "A9", "", 0, other},
        {"scout return 9", "u3", 9, 96, 211, 100, 211, "A9", "", 0, other},
        {"scout 27", "u3", 27, 96, 212, 100, 212, "A9", "", 0, other},
        {"scout 28", "u3", 28, 96, 213, 100, 213, "A9", "", 0, other},
        {"scout 43", "u3", 43, 96, 214, 100, 214, "A9", "", 0, other},
        {"rally attack 19", "u3", 19, 96, 215, 100, 215, "A9", "", 0, other},
        {"rally attack 36", "u3", 36, 96, 216, 100, 216, "A9", "", 0, other},
        {"own scout", "u1", 6, 96, 217, 100, 217, "", "", 0, own},
    };
    std::vector<std::shared_ptr<MarchQueue>> marches;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Many cases share the uid "u3", so the index supplies a distinct queue id; otherwise the
        // marches would share one id.
        engine::ValueMap record = march(c.uid, static_cast<int>(i + 1), c.type, c.sx, c.sy, c.ex, c.ey);
        record["aid"] = c.aid;
        record["target_uid"] = c.target;
        marches.push_back(std::string(c.uid) == "u1" ? mine(record) : onMap(record));
        ASSERT_NE(marches.back(), nullptr) << c.what;
    }
    centreAndDrain();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const MarchQueue& q = *marches[i];
        const std::vector<WorldFootprintBatchSprite*> pieces = trailOf(q);
        // This check must be fatal because the code below indexes the pieces by the expected
        // number.
        ASSERT_EQ(pieces.size(), c.pieces);
        const engine::Vec2 s = MapViewArea::getStartScreenPoint(q);
        const engine::Vec2 e = MapViewArea::getEndScreenPoint(q);
        for (const WorldFootprintBatchSprite* piece : pieces) {
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->getColor(), c.colour);
            EXPECT_EQ(piece->getParent(), footprints);
            EXPECT_EQ(piece->getDataIndex(), q.getId());
            EXPECT_EQ(piece->getTextDataId(), q.getFootprintSpriteId());
            EXPECT_EQ(piece->getTag(), q.isSelf() ? MY : q.isFriend() ? FRIEND : OTHER);
            // None of these marches is sped up, so the base speed of 20 applies unchanged.
            EXPECT_FLOAT_EQ(piece->getSpeed(), 20);
            // The scale itself is 15 / 32 = 0.46875; multiplying it back gives a round number to
            // compare with.
            EXPECT_FLOAT_EQ(piece->getTrailScale() * 32, 15);
        }
        if (c.pieces == 1) {
            EXPECT_EQ(pieces[0]->getStartPos(), s);
            EXPECT_EQ(pieces[0]->getEndPos(), e);
        }
        if (c.pieces == 2) {
            // Both ends, 256 view pixels each, the first fading out from the
            // start and the second fading in towards the end.
            EXPECT_EQ(pieces[0]->getStartPos(), s);
            EXPECT_EQ(pieces[1]->getEndPos(), e);
            EXPECT_NEAR(length(pieces[0]), 256, 0.05f);
            EXPECT_NEAR(length(pieces[1]), 256, 0.05f);
            // The piece's index doubles as the expected reverse flag: 0 for the one at the start,
            // 1 for the one at the end. Both use opacity, which is what makes them fade towards
            // the gap in the middle.
            for (int k = 0; k < 2; ++k) {
                for (engine::Node* child : pieces[k]->getChildren()) {
                    auto* cell = dynamic_cast<WorldFootprintSpriteCell*>(child);
                    ASSERT_NE(cell, nullptr);
                    EXPECT_EQ(cell->getUseOpacity(), 1);
                    EXPECT_EQ(cell->getUseReverse(), k);
                }
            }
        }
    }
}

TEST_F(WorldMapAnimationLayerFootprintsTest, TrailsGoWhenTheirMarchEndsStopsOrLeavesTheRegion) {
    // The last two numbers are the milliseconds since the start and until the end, so this march
    // is over 5 s after kNow. The one that stays has 60 s left.
    auto ends = mine(march("u1", 1, 4, 95, 200, 105, 200, 10000, 5000));
    // Short lines: other players' trails in full.
    auto stops = onMap(march("u3", 2, 4, 97, 201, 103, 201));
    auto stays = onMap(march("u3", 3, 4, 97, 202, 103, 202, 10000, 60000));
    centreAndDrain();
    ASSERT_EQ(trailOf(*ends).size(), 1u);
    ASSERT_EQ(trailOf(*stops).size(), 1u);
    ASSERT_EQ(trailOf(*stays).size(), 1u);
    WorldFootprintBatchSprite* endsPiece = trailOf(*ends)[0];
    endsPiece->retain();

    // The clock now stands at the first march's end. The second is stopped by sending its record
    // again, with the same uid and queue but status 0, so one pass has to handle both reasons.
    at(5000);
    engine::ValueMap home = march("u3", 2, 4, 97, 201, 103, 201);
    home["status"] = 0;
    onMap(home);
    layer->update(0);
    // The march object is still held by the test, so an empty result comes from the trail being
    // removed and not from the march being gone.
    EXPECT_TRUE(trailOf(*ends).empty());
    EXPECT_EQ(endsPiece->getParent(), nullptr);
    endsPiece->release();
    EXPECT_TRUE(trailOf(*stops).empty());
    ASSERT_EQ(trailOf(*stays).size(), 1u);

    // The region moves off the line.
    layer->screenCenterMoveTo(WorldPoint{100, 300, kServer});
    // The line at y 202 is now about 100 tiles from the centre. Neither the time nor the march has
    // changed, so leaving the region is the one reason for its trail to go.
    layer->update(0);
    EXPECT_TRUE(trailOf(*stays).empty());
    EXPECT_EQ(footprints->getChildrenCount(), 0u);
}

// A speed-up gives the march a new footprint id: the old trail leaves in the
// next pass, the new one scrolls at 20 x the new speed rate.
TEST_F(WorldMapAnimationLayerFootprintsTest, ASpedUpMarchGetsANewFasterTrail) {
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200, 10000, 20000));
    centreAndDrain();
    // The id is saved because the boost replaces it, and the old trail can then be found by this
    // string alone.
    const std::string before = q->getFootprintSpriteId();
    ASSERT_EQ(trailOf(*q).size(), 1u);
    BoostInfo boost;
    boost.setStartTime(kNow - 10000);
    boost.setEndTime(kNow + 20000);
    boost.setContent({{kNow - 5000, 10000}});
    q->setBoostInfo(boost);
    ASSERT_GT(q->getSpeedRate(), 1.5f);
    ASSERT_NE(q->getFootprintSpriteId(), before);
    layer->update(0);
    EXPECT_EQ(layer->getFootprintSprites().count(before), 0u);
    // The pass removes the stale trail but draws no new one; the march gets its next trail when
    // the queue update notice below asks for it.
    EXPECT_EQ(footprints->getChildrenCount(), 0u);
    engine::NotificationCenter::getInstance().postNotification("ui_march_queues_updated");
    ASSERT_EQ(trailOf(*q).size(), 1u);
    EXPECT_FLOAT_EQ(trailOf(*q)[0]->getSpeed(), 20 * q->getSpeedRate());
}

// Drawing one march looks at that march's trails: its stale trail goes
// before the new one is drawn, another march's stale trail goes in the
// frame's pass; a drawing of all marches clears every stale trail first. The
// same march drawn again and again keeps one trail.
TEST_F(WorldMapAnimationLayerFootprintsTest, AStaleTrailGoesBeforeItsMarchIsDrawnAgain) {
    auto own = mine(march("u1", 1, 4, 95, 200, 105, 200, 10000, 20000));
    // This line is 7 by 1 tiles, about 7.1 long and so under the 8 tile limit, which gives another
    // player's march a single piece.
    auto other = onMap(march("u3", 2, 4, 96, 201, 103, 202, 10000, 20000));
    centreAndDrain();
    ASSERT_EQ(trailOf(*own).size(), 1u);
    ASSERT_EQ(trailOf(*other).size(), 1u);
    // The time of the boost is a parameter so that the second speed-up differs from the first and
    // produces another footprint id.
    const auto speedUp = [](MarchQueue& q, int64_t at) {
        BoostInfo boost;
        boost.setStartTime(kNow - 10000);
        boost.setEndTime(kNow + 20000);
        boost.setContent({{at, 10000}});
        q.setBoostInfo(boost);
    };
    const std::string ownBefore = own->getFootprintSpriteId();
    const std::string otherBefore = other->getFootprintSpriteId();
    speedUp(*own, kNow - 5000);
    speedUp(*other, kNow - 5000);
    WorldDataManager::getInstance()->resetMarchQueueIds();

    // The argument is the own march's queue id. Drawing it clears that march's stale trail at
    // once, while the other march's stale trail is still in place until the pass below.
    layer->forceShowMyAnimation(1);
    EXPECT_EQ(layer->getFootprintSprites().count(ownBefore), 0u);
    EXPECT_EQ(trailOf(*own).size(), 1u);
    EXPECT_EQ(layer->getFootprintSprites().count(otherBefore), 1u);
    layer->update(0);
    EXPECT_EQ(layer->getFootprintSprites().count(otherBefore), 0u);
    EXPECT_EQ(trailOf(*own).size(), 1u);
    // Just the own trail is left, since the pass takes away the other march's old trail without
    // drawing its new one.
    EXPECT_EQ(footprints->getChildrenCount(), 1u);
    for (int i = 0; i < 3; ++i) layer->forceShowMyAnimation(1);
    EXPECT_EQ(footprints->getChildrenCount(), 1u);

    // Every march drawn at once: the stale trails of both are gone first.
    engine::NotificationCenter::getInstance().postNotification("world_map_data_update");
    ASSERT_EQ(trailOf(*other).size(), 1u);
    const std::string ownFaster = own->getFootprintSpriteId();
    const std::string otherFaster = other->getFootprintSpriteId();
    // The earlier boost was at kNow - 5000; using 8000 here changes both ids again, so the trails
    // just drawn become stale.
    speedUp(*own, kNow - 8000);
    speedUp(*other, kNow - 8000);
    WorldDataManager::getInstance()->resetMarchQueueIds();
    ASSERT_NE(own->getFootprintSpriteId(), ownFaster);
    // No pass or drain follows this notice before the checks, so removing the two stale trails and
    // drawing the two new ones both have to happen within it.
    engine::NotificationCenter::getInstance().postNotification("world_map_data_update");
    EXPECT_EQ(layer->getFootprintSprites().count(ownFaster), 0u);
    EXPECT_EQ(layer->getFootprintSprites().count(otherFaster), 0u);
    EXPECT_EQ(trailOf(*own).size(), 1u);
    EXPECT_EQ(trailOf(*other).size(), 1u);
    // Two nodes and two entries show that no stale piece was left behind in the scene or in the
    // table.
    EXPECT_EQ(footprints->getChildrenCount(), 2u);
    EXPECT_EQ(layer->getFootprintSprites().size(), 2u);
}

TEST_F(WorldMapAnimationLayerFootprintsTest, TheMarchPopupShowsALongTrailInFullAndSlicesItAgainWhenItGoes) {
    auto q = onMap(march("u3", 4, 4, 80, 200, 120, 200));
    centreAndDrain();
    ASSERT_EQ(trailOf(*q).size(), 2u);

    // The notice only marks the march. The next pass removes the sliced trail and queues the
    // march, and draining the queue draws it in full, so a frame without a trail lies in between.
    post("ui_world_show_full_footprint", {{"id", "u3_4"}});
    EXPECT_EQ(layer->getFullFootprintMarches().count("u3_4"), 1u);
    EXPECT_EQ(layer->getFootprintsToRefresh().count("u3_4"), 1u);
    layer->update(0);
    EXPECT_TRUE(trailOf(*q).empty());
    EXPECT_TRUE(layer->getFootprintsToRefresh().empty());
    EXPECT_EQ(layer->getOtherAnimationTasks().count("u3_4"), 1u);
    drain();
    ASSERT_EQ(trailOf(*q).size(), 1u);
    EXPECT_EQ(trailOf(*q)[0]->getEndPos(), MapViewArea::getEndScreenPoint(*q));

    // Hiding takes the same way back: the mark is lifted, the pass drops the full trail and the
    // drain draws the two slices.
    post("ui_world_hide_full_footprint", {{"id", "u3_4"}});
    EXPECT_EQ(layer->getFullFootprintMarches().count("u3_4"), 0u);
    layer->update(0);
    drain();
    EXPECT_EQ(trailOf(*q).size(), 2u);
    // Exactly two nodes means that the full trail is not still lying under the slices.
    EXPECT_EQ(footprints->getChildrenCount(), 2u);
}

TEST_F(WorldMapAnimationLayerFootprintsTest, PopupNoticesForMarchesThatCannotSwitchChangeNothing) {
    AllianceDataManager::getInstance()->setAllianceId("A1");
    engine::ValueMap ally = march("u2", 1, 4, 80, 200, 120, 200);
    ally["aid"] = "A1";
    onMap(ally);
    onMap(march("u1", 2, 4, 80, 201, 120, 201));
    onMap(march("u3", 3, 6, 80, 202, 120, 202));
    engine::ValueMap idle = march("u3", 5, 4, 80, 203, 120, 203);
    idle["status"] = 0;
    onMap(idle);
    onMap(march("u3", 6, 4, 80, 204, 120, 204, 20000, -1));
    // In order: an ally's and the player's own march, which are drawn in full anyway, a type 6
    // march without a trail, a stopped one, one that ended 1 ms before kNow, an id nobody has, and
    // an empty id. None of them may leave a mark that the next pass would act on.
    for (const char* id : {"u2_1", "u1_2", "u3_3", "u3_5", "u3_6", "u3_99", ""}) {
        post("ui_world_show_full_footprint", {{"id", id}});
        post("ui_world_hide_full_footprint", {{"id", id}});
    }
    // A payload without an id and no payload at all are both possible input, and neither may match
    // a march.
    post("ui_world_show_full_footprint", {});
    engine::NotificationCenter::getInstance().postNotification("ui_world_show_full_footprint");
    engine::NotificationCenter::getInstance().postNotification("ui_world_hide_full_footprint");
    EXPECT_TRUE(layer->getFullFootprintMarches().empty());
    EXPECT_TRUE(layer->getFootprintsToRefresh().empty());
}

TEST_F(WorldMapAnimationLayerFootprintsTest, AFreshAttackReturnGetsItsTrailWithItsSprite) {
    auto q = onMap(march("u3", 1, 7, 97, 200, 103, 200, 500, 30000));
    // Started 2^32 ms and 500 ms ago: cut to 32 bits it would look fresh.
    auto old = onMap(march("u3", 2, 7, 97, 202, 103, 202, (int64_t{1} << 32) + 500, 30000));
    centreAndDrain();
    // The return began 500 ms ago, so the march is put off and has no trail yet, even after the
    // queue was drained.
    EXPECT_TRUE(trailOf(*q).empty());
    EXPECT_EQ(layer->getDelayedOtherAnimations().count("u3_1"), 1u);
    EXPECT_EQ(trailOf(*old).size(), 1u);
    EXPECT_EQ(layer->getDelayedOtherAnimations().count("u3_2"), 0u);
    // The march is now 500 + 1600 = 2100 ms old. The pass alone brings out both its trail and its
    // sprite, without another drain.
    at(1600);
    layer->update(0);
    EXPECT_EQ(trailOf(*q).size(), 1u);
    EXPECT_NE(spriteOf(*q), nullptr);
}

TEST_F(WorldMapAnimationLayerFootprintsTest, WithoutATrailNodeOrPictureNoMarchGetsATrail) {
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200));
    // With no node to hold trails the layer leaves them out but still draws the march sprite.
    layer->setFootprintBatchNode(nullptr);
    centreAndDrain();
    EXPECT_TRUE(layer->getFootprintSprites().empty());
    EXPECT_NE(spriteOf(*q), nullptr);

    layer->setFootprintBatchNode(footprints);
    engine::FileUtils::getInstance().setSearchPaths({});
    // Clearing the search paths is not enough, because a texture loaded earlier would still be
    // served from the cache. With both gone the picture cannot be found, and the restored node has
    // to stay empty.
    engine::TextureCache::getInstance().removeAllTextures();
    engine::NotificationCenter::getInstance().postNotification("ui_march_queues_updated");
    EXPECT_TRUE(layer->getFootprintSprites().empty());
    EXPECT_EQ(footprints->getChildrenCount(), 0u);
}

// What the trail node holds for an own march, an alliance march and a long
// march of another player.
TEST_F(WorldMapAnimationLayerFootprintsTest, SceneDumpOfTrails) {
    AllianceDataManager::getInstance()->setAllianceId("A1");
    mine(march("u1", 1, 4, 95, 200, 105, 200));
    engine::ValueMap ally = march("u2", 2, 3, 100, 190, 100, 210);
    ally["aid"] = "A1";
    onMap(ally);
    onMap(march("u3", 3, 11, 80, 205, 120, 205));
    centreAndDrain();
    const std::string dump = footprints->dump();
    std::printf("%s", dump.c_str());
    // The own and the alliance march give one piece each and the 40 tile march of the other player
    // gives two, so three marches make four nodes. The three tags stand for the three relations.
    EXPECT_EQ(footprints->getChildrenCount(), 4u);
    EXPECT_EQ(layer->getFootprintSprites().size(), 3u);
    for (const char* part : {"WorldFootprintBatchSprite", "WorldFootprintSpriteCell", "tag=0", "tag=1", "tag=2"}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    }
}

}  // namespace
}  // namespace march_layer_test
