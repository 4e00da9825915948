// The terrain of one map area: a sprite per tile with the tables' picture,
// place, depth and image id; the dark overlay on another kingdom's tiles,
// pooled when the layer moves home; moves that change nothing; single-tile
// picture swaps; the wait for the area's map data, ended by an answer that
// touches the area or by the request's lifetime; the tap flash that asks
// for the tile's window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../../Config/TableDatabaseFile.h"
#include "Config/World/TMXConfig.h"
#include "Logic/World/MapArea.h"
#include "RingStage.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using ring_test::own;
using ring_test::Posts;

// Drives single area layers directly, without the ring that normally moves them. A layer is a
// child of `container`, but its tile and overlay sprites go into the batch nodes handed to it, so
// the tests count children of the batch nodes for sprites and children of `container` for tap
// flashes.
class WorldMapCarmackAreaLayerTest : public ring_test::RingStage {
protected:
    // Either node may be null, which stands for a layer that has no place to draw yet. Layers made
    // with the same batch node share it, so its child count is then the sum over those layers.
    WorldMapCarmackAreaLayer* makeLayer(engine::Node* terrain, engine::Node* dark) {
        WorldMapCarmackAreaLayer* layer = WorldMapCarmackAreaLayer::create();
        EXPECT_NE(layer, nullptr);
        container->addChild(layer);
        layer->setSpriteBatchNode(terrain);
        layer->setDarkBatchNode(dark);
        return layer;
    }
    // The answer of "nlm" naming the given areas.
    static ValueMap answerFor(const std::vector<ValueVector>& areas) {
        // Each area is itself a list inside the outer list. `map_data` is present but empty,
        // because the wait depends on the key being there and not on what it holds; the "no map
        // data" case erases the key to show the difference.
        ValueVector list;
        for (const ValueVector& area : areas) list.push_back(Value(area));
        return ValueMap{{"cross_map_area", Value(list)}, {"map_data", Value(ValueVector{})}};
    }
    // The order is min x, min y, max x, max y in all-server coordinates. The max edge is the first
    // column or row of the next area, so the bounds of neighbours overlap by one line.
    static ValueVector boundsOf(const MapViewArea& a) {
        return ValueVector{Value(a.getMinX()), Value(a.getMinY()), Value(a.getMaxX()), Value(a.getMaxY())};
    }
};

TEST_F(WorldMapCarmackAreaLayerTest, TheMapSheetHoldsEveryTerrainPictureTheSampleTablesNameAndTheMapsOwnFrames) {
    TableDatabaseFile tables;
    // Fatal, like the check for empty properties below: with no rows loaded the loop over the tile
    // properties would add no names and the test would pass without checking any terrain picture.
    ASSERT_TRUE(tables.loadSample());
    TMXConfig terrain;
    terrain.loadTMXProperties();
    ASSERT_FALSE(terrain.getTileProperties().empty());
    std::vector<std::string> frames = {"black_001.png", "black_002.png", "map_bg_1.png", "border_l.png",
                                       "border_h.png"};
    for (const auto& entry : terrain.getTileProperties()) {
        frames.push_back(entry.second.icon + ".png");
        // The replacement picture is optional in the tables. An empty name would become ".png" and
        // fail the lookup, so it is left out.
        if (!entry.second.replace.empty()) frames.push_back(entry.second.replace + ".png");
    }
    // A non-fatal check that prints the frame name, so one run lists all the missing pictures and
    // not just the first.
    for (const std::string& frame : frames)
        EXPECT_NE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame), nullptr) << frame;
}

TEST_F(WorldMapCarmackAreaLayerTest, AnAreaOfTheOwnKingdomHasATerrainSpritePerTileAndNoOverlay) {
    WorldMapCarmackAreaLayer* layer = makeLayer(terrainBatch, darkBatch);
    const MapViewArea area(own(100, 200));
    layer->moveTo(area, false);

    EXPECT_TRUE(layer->hasArea());
    EXPECT_EQ(layer->getMapViewArea().getId(), area.getId());
    // The layer is anchored at the corner of smallest x and largest y. Its own depth is computed
    // from these all-server coordinates with base 1000, while the tile sprites below use base 2000
    // and the tile's coordinates within its kingdom.
    const engine::Vec2 corner(static_cast<float>(area.getMinX()), static_cast<float>(area.getMaxY()));
    const engine::Vec2 cornerView = MapViewArea::getViewPosFromAllServerTile(corner);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(cornerView.x - 128, cornerView.y - 64));
    EXPECT_EQ(layer->getLocalZOrder(), getWorldZOrder(1000, corner.x, corner.y));
    EXPECT_EQ(layer->getContentSize(), engine::Size(8, 16));

    // Half the 128 cells hold a tile (same parity of x and y).
    ASSERT_EQ(layer->getTileSprites().size(), 64u);
    EXPECT_EQ(terrainBatch->getChildrenCount(), 64u);
    int forests = 0;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 16; ++j) {
            // Cells are counted from the area's minimum corner in all-server coordinates, then
            // turned into a kingdom's tile, because the parity rule, the picture and the depth are
            // checked on the tile and the sprite map is keyed by the cell.
            const WorldPoint t = ring_test::atAllServer(static_cast<float>(area.getMinX() + i),
                                                        static_cast<float>(area.getMinY() + j));
            const auto held = layer->getTileSprites().find(WorldMapCarmackAreaLayer::cellKey(i, j));
            // Tile (100, 200) is even in both coordinates and has a sprite; (101, 200) is mixed
            // and has none. That leaves 64 of the 8 x 16 = 128 cells.
            const bool valid = static_cast<int>(t.x) % 2 == static_cast<int>(t.y) % 2;
            // Checks both directions: a missing sprite fails and so does one on a cell that should
            // be empty. It is fatal because `held` is dereferenced just below.
            ASSERT_EQ(held != layer->getTileSprites().end(), valid) << i << "," << j;
            if (!valid) continue;
            engine::Sprite* sprite = held->second;
            const bool forest = t.x == ring_test::kForestX && t.y == ring_test::kForestY;
            forests += forest ? 1 : 0;
            EXPECT_EQ(sprite->getSpriteFrameName(), forest ? "map_forest_01.png" : "map_plain_01.png");
            EXPECT_EQ(sprite->getTag(), forest ? ring_test::kForest : ring_test::kPlain);
            // The sprite is anchored at the middle of its bottom edge, so both its position and
            // its depth come from the point one row further on, y + 1, and not from the tile's own
            // point.
            const WorldPoint bottom{t.x, t.y + 1, t.z};
            EXPECT_EQ(sprite->getPosition(), MapViewArea::getViewPos(bottom));
            EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
            EXPECT_EQ(sprite->getLocalZOrder(), getWorldZOrder(2000, bottom));
            EXPECT_TRUE(sprite->isVisible());
            EXPECT_EQ(sprite->getParent(), terrainBatch);
        }
    }
    // Proves that the loop really met the one forest tile; otherwise the forest expectations above
    // could pass without having been tried.
    EXPECT_EQ(forests, 1);
    EXPECT_TRUE(layer->getDarkSprites().empty());
    EXPECT_EQ(darkBatch->getChildrenCount(), 0u);
}

// Follows one layer abroad, home and abroad again. Overlay sprites move between the shown map and
// the pool but stay children of the dark batch node the whole time.
TEST_F(WorldMapCarmackAreaLayerTest, OverlaySpritesGoToThePoolAtHomeAndComeBackFromIt) {
    WorldMapCarmackAreaLayer* layer = makeLayer(terrainBatch, darkBatch);
    const WorldPoint abroad{100, 200, static_cast<float>(neighbour)};
    layer->moveTo(MapViewArea(abroad), false);
    // Kingdom edges are area edges: every tile of the area is abroad.
    ASSERT_EQ(layer->getDarkSprites().size(), 64u);
    EXPECT_EQ(darkBatch->getChildrenCount(), 64u);
    for (const auto& entry : layer->getDarkSprites()) {
        EXPECT_TRUE(entry.second->isVisible());
        EXPECT_EQ(entry.second->getSpriteFrameName(), "black_001.png");
        // The overlay sits on the diamond's centre of its terrain tile.
        const engine::Sprite* terrain = layer->getTileSprites().at(entry.first);
        EXPECT_EQ(entry.second->getPosition(), engine::Vec2(terrain->getPosition().x, terrain->getPosition().y + 64));
    }

    layer->moveTo(MapViewArea(own(100, 200)), false);
    EXPECT_TRUE(layer->getDarkSprites().empty());
    ASSERT_EQ(layer->getDarkSpritePool().size(), 64u);
    for (const auto* sprite : layer->getDarkSpritePool()) EXPECT_FALSE(sprite->isVisible());

    // A different area abroad needs 64 overlays again. The pool ends empty and the batch still has
    // 64 children; new sprites in place of pooled ones would have made it 128.
    layer->moveTo(MapViewArea(WorldPoint{300, 500, static_cast<float>(neighbour)}), false);
    EXPECT_EQ(layer->getDarkSprites().size(), 64u);
    EXPECT_TRUE(layer->getDarkSpritePool().empty());
    EXPECT_EQ(darkBatch->getChildrenCount(), 64u);
}

TEST_F(WorldMapCarmackAreaLayerTest, AMoveToTheAreaDrawnChangesNothingUnlessForced) {
    WorldMapCarmackAreaLayer* layer = makeLayer(terrainBatch, darkBatch);
    const MapViewArea area(own(100, 200));
    layer->moveTo(area, false);
    const WorldPoint forest = own(ring_test::kForestX, ring_test::kForestY);
    layer->showReplaceTile(forest, "map_forest_01_top.png");
    // The cell key is relative to the area, so the tile is first converted to all-server
    // coordinates and the area's minimum is then subtracted.
    engine::Sprite* sprite = layer->getTileSprites().at(WorldMapCarmackAreaLayer::cellKey(
        static_cast<int>(MapViewArea::getAllServerTileFromTile(forest).x) - area.getMinX(),
        static_cast<int>(MapViewArea::getAllServerTileFromTile(forest).y) - area.getMinY()));
    ASSERT_EQ(sprite->getSpriteFrameName(), "map_forest_01_top.png");
    // A marker value that drawing a tile would overwrite. Together with the swapped picture it
    // shows whether the layer was redrawn.
    sprite->setTag(77);

    // Another tile of the same area: the layer compares areas, not the points they were made from,
    // so this counts as no move.
    layer->moveTo(MapViewArea(own(101, 201)), false);
    EXPECT_EQ(sprite->getSpriteFrameName(), "map_forest_01_top.png");
    EXPECT_EQ(sprite->getTag(), 77);

    // Forcing redraws the same area into the sprites it already has. The `sprite` pointer stays
    // valid, its picture and tag are reset, and the batch still holds 64 children rather than 128.
    layer->moveTo(area, true);
    EXPECT_EQ(sprite->getSpriteFrameName(), "map_forest_01.png");
    EXPECT_EQ(sprite->getTag(), ring_test::kForest);
    EXPECT_EQ(terrainBatch->getChildrenCount(), 64u);

    // The tile's own picture back on request, its tag left as it is.
    layer->showReplaceTile(forest, "map_forest_01_top.png");
    sprite->setTag(77);
    layer->showNormalTile(forest);
    EXPECT_EQ(sprite->getSpriteFrameName(), "map_forest_01.png");
    EXPECT_EQ(sprite->getTag(), 77);
}

// If the first move recorded the area without drawing it, the later unforced move to the same area
// would be taken for no move and the layer would stay empty.
TEST_F(WorldMapCarmackAreaLayerTest, WithoutATerrainNodeNothingIsRecordedAndTheSameAreaDrawsLater) {
    WorldMapCarmackAreaLayer* layer = makeLayer(nullptr, nullptr);
    const MapViewArea area(own(100, 200));
    layer->moveTo(area, false);
    EXPECT_FALSE(layer->hasArea());
    EXPECT_TRUE(layer->getTileSprites().empty());
    // Null nodes are ignored; a node set later draws the same area.
    layer->setSpriteBatchNode(terrainBatch);
    layer->setSpriteBatchNode(nullptr);
    EXPECT_EQ(layer->getSpriteBatchNode(), terrainBatch);
    layer->moveTo(area, false);
    EXPECT_TRUE(layer->hasArea());
    EXPECT_EQ(layer->getTileSprites().size(), 64u);
}

TEST_F(WorldMapCarmackAreaLayerTest, OnlyTheAreaThatHoldsTheCellOfAnEdgeTileSwapsItsPicture) {
    WorldMapCarmackAreaLayer* left = makeLayer(terrainBatch, darkBatch);
    WorldMapCarmackAreaLayer* right = makeLayer(terrainBatch, darkBatch);
    const MapViewArea leftArea(own(100, 200));
    left->moveTo(leftArea, false);
    right->moveTo(WorldMapCarmackLayer::getTargetMapViewArea(leftArea, WorldMapCarmackLayer::RIGHT), false);
    // The first column of the right area is the far edge of the left one.
    const WorldPoint edge = ring_test::atAllServer(static_cast<float>(leftArea.getMaxX()),
                                                   static_cast<float>(leftArea.getMinY() + 2));
    // Both areas claim the point because their bounds include the far edge. `hasPoint` alone
    // therefore can't tell which layer owns the tile; only the cell lookup can.
    ASSERT_TRUE(leftArea.hasPoint(edge));
    ASSERT_TRUE(right->getMapViewArea().hasPoint(edge));

    // A multiset keeps the number of sprites per picture, since many cells show the same one.
    // Comparing it before and after reveals a swap on any cell of the left layer.
    const auto framesOf = [](const WorldMapCarmackAreaLayer* layer) {
        std::multiset<std::string> frames;
        for (const auto& entry : layer->getTileSprites()) frames.insert(entry.second->getSpriteFrameName());
        return frames;
    };
    const std::multiset<std::string> leftBefore = framesOf(left);
    left->showReplaceTile(edge, "map_royal_01_top.png");
    right->showReplaceTile(edge, "map_royal_01_top.png");
    EXPECT_EQ(framesOf(left), leftBefore);
    EXPECT_EQ(framesOf(right).count("map_royal_01_top.png"), 1u);
    EXPECT_EQ(right->getTileSprites().at(WorldMapCarmackAreaLayer::cellKey(0, 2))->getSpriteFrameName(),
              "map_royal_01_top.png");
}

TEST_F(WorldMapCarmackAreaLayerTest, AnAnswerThatTouchesTheAreaEndsItsWait) {
    const MapViewArea area(own(100, 200));
    const MapViewArea right = WorldMapCarmackLayer::getTargetMapViewArea(area, WorldMapCarmackLayer::RIGHT);
    // Shares no edge with the area, so an answer naming it alone must leave the wait running.
    const MapViewArea far = MapViewArea(own(300, 600));
    ValueMap noData = answerFor({boundsOf(area)});
    noData.erase("map_data");
    ValueMap areasNotAList = answerFor({});
    areasNotAList["cross_map_area"] = Value("0,0,8,16");
    // The values are the area's own, so only the missing fourth one can be the reason for ignoring
    // the entry.
    const ValueVector threeValues{Value(area.getMinX()), Value(area.getMinY()), Value(area.getMaxX())};
    struct Case {
        const char* what;
        ValueMap answer;
        bool waits;
    };
    // `waits` is the state expected after the answer: true means the answer was ignored. The
    // far-then-near case shows that the whole list is searched and not just its first entry.
    const std::vector<Case> cases = {
        {"the area itself", answerFor({boundsOf(area)}), false},
        {"the neighbour sharing an edge", answerFor({boundsOf(right)}), false},
        {"a far area, then the area", answerFor({boundsOf(far), boundsOf(area)}), false},
        {"a far area", answerFor({boundsOf(far)}), true},
        {"no map data", noData, true},
        {"areas not a list", areasNotAList, true},
        {"an entry of three values", answerFor({threeValues}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldMapCarmackAreaLayer* layer = makeLayer(terrainBatch, darkBatch);
        layer->moveTo(area, false);
        layer->setRequesting(true);
        // The cases are const and the notification takes a pointer to a mutable map, so a copy is
        // posted.
        ValueMap answer = c.answer;
        engine::NotificationCenter::getInstance().postNotification("world_map_data_update", &answer);
        EXPECT_EQ(layer->isRequesting(), c.waits);
        // A post without a payload must neither end a running wait nor start a finished one again.
        engine::NotificationCenter::getInstance().postNotification("world_map_data_update", nullptr);
        EXPECT_EQ(layer->isRequesting(), c.waits);
        layer->removeFromParent();
    }
}

TEST_F(WorldMapCarmackAreaLayerTest, AnAnswerThatNeverComesEndsTheWaitWithTheRequestsLifetime) {
    WorldMapCarmackAreaLayer* layer = makeLayer(terrainBatch, darkBatch);
    EXPECT_FALSE(layer->isRequesting());
    layer->moveTo(MapViewArea(own(100, 200)), false);
    layer->setRequesting(true);
    // The limit is inclusive: at exactly `kLifetimeMs` the layer still waits, and one millisecond
    // later it doesn't. No frame is stepped in between, so the wait lapses by the clock alone.
    engine::Clock::advance(MapArea::kLifetimeMs);
    EXPECT_TRUE(layer->isRequesting());
    engine::Clock::advance(1);
    EXPECT_FALSE(layer->isRequesting());
    // A new request waits anew.
    layer->setRequesting(true);
    EXPECT_TRUE(layer->isRequesting());
    layer->setRequesting(false);
    EXPECT_FALSE(layer->isRequesting());
    // The device's time of day moved either way: the wait still ends with the
    // request's lifetime of time passed, no sooner and no later.
    for (const int64_t shift : {-3600 * 1000LL, 3600 * 1000LL}) {
        // The shift is one hour back, then one hour forward. A wait measured by time of day would
        // last an hour too long in the first case and end at once in the second.
        layer->setRequesting(true);
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        EXPECT_TRUE(layer->isRequesting()) << shift;
        engine::Clock::advance(MapArea::kLifetimeMs);
        EXPECT_TRUE(layer->isRequesting()) << shift;
        engine::Clock::advance(1);
        EXPECT_FALSE(layer->isRequesting()) << shift;
    }
}

TEST_F(WorldMapCarmackAreaLayerTest, ATapFlashesTheTileAndThenAsksForItsWindowOncePerTap) {
    WorldMapCarmackAreaLayer* left = makeLayer(terrainBatch, darkBatch);
    WorldMapCarmackAreaLayer* right = makeLayer(terrainBatch, darkBatch);
    const MapViewArea leftArea(own(100, 200));
    left->moveTo(leftArea, false);
    right->moveTo(WorldMapCarmackLayer::getTargetMapViewArea(leftArea, WorldMapCarmackLayer::RIGHT), false);
    // Set up before the taps so that it records every window request they lead to.
    Posts posts({"ui_world_show_tile_window"});

    // A tile on the shared edge: only the area holding its cell flashes it.
    const WorldPoint edge = ring_test::atAllServer(static_cast<float>(leftArea.getMaxX()),
                                                   static_cast<float>(leftArea.getMinY() + 2));
    const std::size_t before = container->getChildrenCount();
    ValueMap tap{{"x", Value(static_cast<int>(edge.x))},
                 {"y", Value(static_cast<int>(edge.y))},
                 {"server_id", Value(static_cast<int>(edge.z))}};
    // Both taps arrive before any frame runs, so the second comes while the first flash is still
    // in progress. Each gets its own flash and later its own window request.
    engine::NotificationCenter::getInstance().postNotification("ui_world_normal_tile_clicked", &tap);
    engine::NotificationCenter::getInstance().postNotification("ui_world_normal_tile_clicked", &tap);
    // Two taps reach two layers. If the left layer also flashed its far edge, there would be four
    // new children instead of two.
    ASSERT_EQ(container->getChildrenCount(), before + 2);
    const engine::Sprite* terrain = right->getTileSprites().at(WorldMapCarmackAreaLayer::cellKey(0, 2));
    const engine::Sprite* flash = nullptr;
    int flashes = 0;
    // `container` also holds the two area layers, so the flashes are picked out by type and then
    // by picture.
    for (engine::Node* child : container->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite == nullptr || sprite->getSpriteFrameName() != "black_002.png") continue;
        flash = sprite;
        ++flashes;
    }
    EXPECT_EQ(flashes, 2);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getPosition(), terrain->getPosition());
    EXPECT_EQ(flash->getAnchorPoint(), terrain->getAnchorPoint());
    EXPECT_EQ(flash->getLocalZOrder(), terrain->getLocalZOrder() + 1);
    EXPECT_TRUE(posts.of("ui_world_show_tile_window").empty());

    // Faded in, the window is asked for, once per tap; faded out, gone.
    for (int frame = 0; frame < 60 && posts.of("ui_world_show_tile_window").size() < 2; ++frame) step(0.05f);
    ASSERT_EQ(posts.of("ui_world_show_tile_window").size(), 2u);
    for (const ValueMap& payload : posts.of("ui_world_show_tile_window")) {
        EXPECT_EQ(ring_test::tileText(payload), std::to_string(static_cast<int>(edge.x)) + "," +
                                                    std::to_string(static_cast<int>(edge.y)) + ",1");
    }
    for (int frame = 0; frame < 60 && container->getChildrenCount() > before; ++frame) step(0.05f);
    EXPECT_EQ(container->getChildrenCount(), before);
    // Still two after the fade out: the end of a flash removes the sprite but doesn't ask for the
    // window again.
    EXPECT_EQ(posts.of("ui_world_show_tile_window").size(), 2u);
}

TEST_F(WorldMapCarmackAreaLayerTest, ATapWithoutItsTileOrOnACellWithoutTerrainOpensNothing) {
    WorldMapCarmackAreaLayer* layer = makeLayer(terrainBatch, darkBatch);
    layer->moveTo(MapViewArea(own(100, 200)), false);
    Posts posts({"ui_world_show_tile_window"});
    const std::size_t before = container->getChildrenCount();
    // The first two taps lack a key, `server_id` and then `y`, and must be dropped rather than
    // read as zero. The others are complete but name a tile for which this layer has no sprite.
    std::vector<ValueMap> taps = {
        ValueMap{{"x", Value(100)}, {"y", Value(200)}},
        ValueMap{{"x", Value(100)}, {"server_id", Value(ring_test::kOwn)}},
        // A position of the wrong parity has no terrain sprite.
        ValueMap{{"x", Value(101)}, {"y", Value(200)}, {"server_id", Value(ring_test::kOwn)}},
        // Outside the area.
        ValueMap{{"x", Value(300)}, {"y", Value(200)}, {"server_id", Value(ring_test::kOwn)}},
    };
    for (ValueMap& tap : taps) engine::NotificationCenter::getInstance().postNotification("ui_world_normal_tile_clicked", &tap);
    engine::NotificationCenter::getInstance().postNotification("ui_world_normal_tile_clicked", nullptr);
    // The window is asked for only after the flash has faded in, so time must pass first; checked
    // at once, the empty list of posts would prove nothing.
    step(0.5f, 3);
    EXPECT_EQ(container->getChildrenCount(), before);
    EXPECT_TRUE(posts.of("ui_world_show_tile_window").empty());
}

}  // namespace
