// The ring of nine map areas around the screen centre: its first build, the
// re-centring on a step into each neighbouring area (layers that stay keep
// their objects and sprites, the others are recycled), a jump and a forced
// redraw; the map-data requests for the entered areas in one "nlm" and the
// withdrawal of wanted areas that left; the wait that ends with the
// request's lifetime and the area asked for again; the subscription at rest,
// after a login and after a switch to the world map; the coarse background;
// the tap routing; and the scene as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "2d/ScenePicture.h"
#include "Controller/WorldController.h"
#include "Data/World/TileData.h"
#include "Logic/World/MapArea.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "RingStage.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using ring_test::own;
using ring_test::Posts;
using ring_test::textOf;
using ring_test::textsOf;

// Column and row offsets, in areas, of each ring position.
constexpr int kColumn[9] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
constexpr int kRow[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};

class WorldMapCarmackLayerTest : public ring_test::RingStage {
protected:
    // A tile of the player's kingdom shifted by whole areas from (100, 200).
    static WorldPoint shifted(int columns, int rows) {
        return own(static_cast<float>(100 + 8 * columns), static_cast<float>(200 + 16 * rows));
    }
    std::vector<WorldMapCarmackAreaLayer*> layers() const {
        std::vector<WorldMapCarmackAreaLayer*> out;
        for (int p = 0; p < 9; ++p) out.push_back(layerAt(p));
        return out;
    }
    // Every ring position holds the centre area shifted by its offsets, and
    // its layer draws that area.
    void expectRingAround(const WorldPoint& tile) const {
        const MapViewArea centre(tile);
        ASSERT_EQ(ring->getAreas().size(), 9u);
        ASSERT_EQ(ring->getLayers().size(), 9u);
        for (int p = 0; p < 9; ++p) {
            const MapViewArea& area = ring->getAreas().at(p);
            EXPECT_EQ(area.getMinX(), centre.getMinX() + 8 * kColumn[p]) << p;
            EXPECT_EQ(area.getMinY(), centre.getMinY() + 16 * kRow[p]) << p;
            EXPECT_EQ(layerAt(p)->getMapViewArea().getId(), area.getId()) << p;
        }
    }
};

TEST_F(WorldMapCarmackLayerTest, TheFirstMoveBuildsTheRingWithoutRequestsAndTheSameAreaChangesNothing) {
    EXPECT_FALSE(ring->isRequesting());
    EXPECT_TRUE(ring->screenCenterMoveTo(own(100, 200), false));
    ASSERT_NO_FATAL_FAILURE(expectRingAround(own(100, 200)));
    EXPECT_TRUE(sentLists("nlm").empty());
    EXPECT_FALSE(ring->isRequesting());
    for (WorldMapCarmackAreaLayer* layer : layers()) {
        EXPECT_FALSE(layer->isRequesting());
        EXPECT_EQ(layer->getParent(), ring);
        EXPECT_EQ(layer->getSpriteBatchNode(), terrainBatch);
        EXPECT_EQ(layer->getDarkBatchNode(), darkBatch);
    }
    EXPECT_EQ(terrainBatch->getChildrenCount(), 9u * 64u);
    EXPECT_EQ(ring->getScreenCenter().x, 100.0f);

    EXPECT_FALSE(ring->screenCenterMoveTo(own(103, 207), false));
    EXPECT_EQ(ring->getScreenCenter().x, 103.0f);
    EXPECT_TRUE(transport.sent().empty());

    // Batch nodes set later reach every area layer; null ones are ignored.
    engine::Node* otherTerrain = engine::Node::create();
    engine::Node* otherDark = engine::Node::create();
    container->addChild(otherTerrain);
    container->addChild(otherDark);
    ring->setSpriteBatchNode(otherTerrain);
    ring->setDarkBatchNode(otherDark);
    ring->setSpriteBatchNode(nullptr);
    ring->setDarkBatchNode(nullptr);
    ring->setBackgroundBatchNode(nullptr);
    EXPECT_EQ(ring->getSpriteBatchNode(), otherTerrain);
    EXPECT_EQ(ring->getDarkBatchNode(), otherDark);
    EXPECT_EQ(ring->getBackgroundBatchNode(), backgroundBatch);
    for (WorldMapCarmackAreaLayer* layer : layers()) {
        EXPECT_EQ(layer->getSpriteBatchNode(), otherTerrain);
        EXPECT_EQ(layer->getDarkBatchNode(), otherDark);
    }
}

TEST_F(WorldMapCarmackLayerTest, AStepIntoEachNeighbourKeepsTheLayersWhoseAreasStay) {
    for (int k : {0, 1, 2, 3, 5, 6, 7, 8}) {
        SCOPED_TRACE(k);
        WorldMapCarmackLayer* fresh = WorldMapCarmackLayer::create();
        container->addChild(fresh);
        fresh->setSpriteBatchNode(terrainBatch);
        fresh->setDarkBatchNode(darkBatch);
        ring = fresh;
        ASSERT_TRUE(ring->screenCenterMoveTo(shifted(0, 0), false));
        const std::vector<WorldMapCarmackAreaLayer*> before = layers();
        const std::vector<int64_t> idsBefore = areaIds();
        const std::size_t sprites = terrainBatch->getChildrenCount();

        ASSERT_TRUE(ring->screenCenterMoveTo(shifted(kColumn[k], kRow[k]), false));
        ASSERT_NO_FATAL_FAILURE(expectRingAround(shifted(kColumn[k], kRow[k])));
        // A layer whose area stays in the ring now stands at the position of
        // its area; each layer appears once; no sprite is made.
        std::set<WorldMapCarmackAreaLayer*> seen;
        int kept = 0;
        for (int p = 0; p < 9; ++p) {
            seen.insert(layerAt(p));
            const auto old = std::find(idsBefore.begin(), idsBefore.end(), ring->getAreas().at(p).getId());
            if (old == idsBefore.end()) continue;
            ++kept;
            EXPECT_EQ(layerAt(p), before[old - idsBefore.begin()]) << "position " << p;
        }
        EXPECT_EQ(seen, std::set<WorldMapCarmackAreaLayer*>(before.begin(), before.end()));
        EXPECT_EQ(kept, k % 2 == 0 ? 4 : 6);
        EXPECT_EQ(terrainBatch->getChildrenCount(), sprites);
        fresh->removeFromParent();
        world->onUserLogin(nullptr);
    }
}

TEST_F(WorldMapCarmackLayerTest, AStepRightRecyclesThreeLayersAndAsksOnceForTheThreeNewAreas) {
    ASSERT_TRUE(ring->screenCenterMoveTo(own(100, 200), false));
    // The scene root asks for the ring around its go-to tile.
    world->doGetMapData(own(100, 200));
    ASSERT_EQ(sentLists("nlm").size(), 1u);
    const std::vector<WorldMapCarmackAreaLayer*> before = layers();
    const MapViewArea leftBehind = ring->getAreas().at(WorldMapCarmackLayer::LEFT);
    transport.clear();

    ASSERT_TRUE(ring->screenCenterMoveTo(own(108, 200), false));
    ASSERT_NO_FATAL_FAILURE(expectRingAround(own(108, 200)));
    // 1, 2, 4, 5, 7, 8 moved to 0, 1, 3, 4, 6, 7; 0, 3, 6 were redrawn at 2, 5, 8.
    const std::vector<std::pair<int, int>> moves = {{1, 0}, {2, 1}, {4, 3}, {5, 4}, {7, 6},
                                                    {8, 7}, {0, 2}, {3, 5}, {6, 8}};
    for (const auto& move : moves) EXPECT_EQ(layerAt(move.second), before[move.first]) << move.first;

    const std::vector<ValueVector> sent = sentLists("nlm");
    ASSERT_EQ(sent.size(), 1u);
    std::set<std::string> entered;
    for (int p : {2, 5, 8}) entered.insert(textOf(ring->getAreas().at(p)));
    EXPECT_EQ(textsOf(sent[0]), entered);
    for (int p = 0; p < 9; ++p) EXPECT_EQ(layerAt(p)->isRequesting(), p % 3 == 2) << p;
    // The centre came from the earlier request: no wait.
    EXPECT_FALSE(ring->isRequesting());
    // An area that left after its request went out stays asked for.
    EXPECT_TRUE(world->isMapAreaRequested(leftBehind));

    // A wanted area not yet sent that leaves the ring is withdrawn unsent.
    world->onUserLogin(nullptr);
    const MapViewArea unsent = ring->getAreas().at(WorldMapCarmackLayer::TOP_LEFT);
    world->addMapAreaRequest(unsent);
    ASSERT_TRUE(world->hasMapArea(unsent));
    ASSERT_TRUE(ring->screenCenterMoveTo(own(116, 200), false));
    EXPECT_FALSE(world->hasMapArea(unsent));
    ASSERT_EQ(sentLists("nlm").size(), 2u);
    EXPECT_EQ(sentLists("nlm")[1].size(), 9u);
    EXPECT_EQ(textsOf(sentLists("nlm")[1]).count(textOf(unsent)), 0u);
}

TEST_F(WorldMapCarmackLayerTest, AJumpRedrawsEveryLayerInPlaceAndTheAnswerEndsTheWait) {
    ASSERT_TRUE(ring->screenCenterMoveTo(own(100, 200), false));
    const std::vector<WorldMapCarmackAreaLayer*> before = layers();
    ASSERT_TRUE(ring->screenCenterMoveTo(own(300, 600), false));
    ASSERT_NO_FATAL_FAILURE(expectRingAround(own(300, 600)));
    EXPECT_EQ(layers(), before);
    const std::vector<ValueVector> sent = sentLists("nlm");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 9u);
    EXPECT_TRUE(ring->isRequesting());

    // The server's answer names the areas asked for.
    ValueMap answer{{"cross_map_area", Value(sent[0])}, {"map_data", Value(ValueVector{})}};
    engine::NotificationCenter::getInstance().postNotification("world_map_data_update", &answer);
    EXPECT_FALSE(ring->isRequesting());
    for (WorldMapCarmackAreaLayer* layer : layers()) EXPECT_FALSE(layer->isRequesting());
}

TEST_F(WorldMapCarmackLayerTest, AnAreaWhoseAnswerNeverComesStopsWaitingAndIsAskedForAgainOnItsReturn) {
    ASSERT_TRUE(ring->screenCenterMoveTo(own(100, 200), false));
    ASSERT_TRUE(ring->screenCenterMoveTo(own(300, 600), false));
    ASSERT_EQ(sentLists("nlm").size(), 1u);
    EXPECT_TRUE(ring->isRequesting());

    // No answer: the wait ends with the request's lifetime.
    engine::Clock::advance(MapArea::kLifetimeMs);
    EXPECT_TRUE(ring->isRequesting());
    engine::Clock::advance(1);
    EXPECT_FALSE(ring->isRequesting());

    // A step away: the areas that stay are asked for again with the new
    // ones, in one request, and wait again.
    ASSERT_TRUE(ring->screenCenterMoveTo(own(308, 600), false));
    ASSERT_EQ(sentLists("nlm").size(), 2u);
    EXPECT_EQ(sentLists("nlm")[1].size(), 9u);
    EXPECT_TRUE(ring->isRequesting());

    // And back: the column that left comes back into the ring and is asked
    // for again.
    ASSERT_TRUE(ring->screenCenterMoveTo(own(300, 600), false));
    ASSERT_EQ(sentLists("nlm").size(), 3u);
    std::set<std::string> returned;
    for (int p : {0, 3, 6}) {
        returned.insert(textOf(ring->getAreas().at(p)));
        EXPECT_TRUE(layerAt(p)->isRequesting()) << p;
    }
    EXPECT_EQ(textsOf(sentLists("nlm")[2]), returned);

    // Every lapsed area of the ring counts as asked for anew when it is
    // entered again, the first one entered too.
    engine::Clock::advance(MapArea::kLifetimeMs + 1);
    EXPECT_FALSE(ring->isRequesting());
    ASSERT_TRUE(ring->screenCenterMoveTo(own(300, 600), true));
    ASSERT_EQ(sentLists("nlm").size(), 4u);
    EXPECT_EQ(sentLists("nlm")[3].size(), 9u);
    for (WorldMapCarmackAreaLayer* layer : layers()) EXPECT_TRUE(layer->isRequesting());
    EXPECT_TRUE(ring->isRequesting());
}

TEST_F(WorldMapCarmackLayerTest, ATimeOfDaySetBackOrForwardLeavesTheAreasAskedForTheirLifetimeOfTimePassed) {
    // The server's "enlm" for the areas of an "nlm"; the application's pump
    // delivers the notice it queued.
    const auto answer = [](const ValueVector& areas) {
        const ValueMap params{{"cross_map_area", Value(areas)},
                              {"map_data", Value(ValueVector{})},
                              {"march_data", Value(ValueVector{})}};
        ExtensionHandler::getInstance()->handle({{"cmd", Value("enlm")}, {"params", Value(params)}});
        MTNotificationQueue::getInstance()->doPostUINotifications();
    };
    struct Case {
        const char* name;
        int64_t shift;
    };
    const Case cases[] = {
        {"an hour back", -3600 * 1000LL}, {"a day back", -86400 * 1000LL}, {"a day forward", 86400 * 1000LL}};
    ASSERT_TRUE(ring->screenCenterMoveTo(own(100, 600), false));
    float x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 64;
        // A jump asks for nine areas; their answer is lost.
        ASSERT_TRUE(ring->screenCenterMoveTo(own(x, 600), false));
        ASSERT_EQ(sentLists("nlm").back().size(), 9u);
        const std::size_t asked = sentLists("nlm").size();

        // The device's clock is changed. At once a step asks only for the
        // column that entered: the others are still in flight.
        engine::Clock::setMillis(engine::Clock::nowMillis() + c.shift);
        ASSERT_TRUE(ring->screenCenterMoveTo(own(x + 8, 600), false));
        ASSERT_EQ(sentLists("nlm").size(), asked + 1);
        EXPECT_EQ(sentLists("nlm").back().size(), 3u);

        // Their lifetime of time passed without an answer: the next step asks
        // for all nine again, and they wait until the answer comes.
        engine::Clock::advance(MapArea::kLifetimeMs + 1);
        ASSERT_TRUE(ring->screenCenterMoveTo(own(x + 16, 600), false));
        ASSERT_EQ(sentLists("nlm").size(), asked + 2);
        EXPECT_EQ(sentLists("nlm").back().size(), 9u);
        for (WorldMapCarmackAreaLayer* layer : layers()) EXPECT_TRUE(layer->isRequesting());
        answer(sentLists("nlm").back());
        for (WorldMapCarmackAreaLayer* layer : layers()) EXPECT_FALSE(layer->isRequesting());
    }
}

TEST_F(WorldMapCarmackLayerTest, AreasBeyondTheGridsEdgeTakePartButAreNeitherDrawnNorAskedFor) {
    // The kingdom in the spiral's corner cell: its tile (2, 2) has the
    // grid's first column and row in its area.
    constexpr float kCorner = 19601;
    ASSERT_TRUE(ring->screenCenterMoveTo(WorldPoint{10, 18, kCorner}, false));
    ASSERT_TRUE(ring->screenCenterMoveTo(WorldPoint{2, 2, kCorner}, false));
    ASSERT_NO_FATAL_FAILURE(expectRingAround(WorldPoint{2, 2, kCorner}));
    for (int p = 0; p < 9; ++p) {
        const bool outside = ring->getAreas().at(p).getMinX() < 0 || ring->getAreas().at(p).getMinY() < 0;
        EXPECT_EQ(outside, kColumn[p] < 0 || kRow[p] < 0) << p;
        // The recycled layers keep their sprites, out of sight.
        std::size_t shown = 0;
        for (const auto& entry : layerAt(p)->getTileSprites()) shown += entry.second->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, outside ? 0u : 64u) << p;
    }
    // Only the four areas on the grid are asked for.
    const std::vector<ValueVector> sent = sentLists("nlm");
    ASSERT_EQ(sent.size(), 1u);
    std::set<std::string> inside;
    for (int p : {4, 5, 7, 8}) inside.insert(textOf(ring->getAreas().at(p)));
    EXPECT_EQ(textsOf(sent[0]), inside);
}

TEST_F(WorldMapCarmackLayerTest, AForcedMoveRedrawsAllNineAndReEntersTheirRequests) {
    ASSERT_TRUE(ring->screenCenterMoveTo(own(100, 200), false));
    const WorldPoint forest = own(ring_test::kForestX, ring_test::kForestY);
    ring->showReplaceTile(forest, "map_forest_01_top.png");
    const auto countFrame = [this](const std::string& frame) {
        int count = 0;
        for (engine::Node* child : terrainBatch->getChildren()) {
            if (static_cast<engine::Sprite*>(child)->getSpriteFrameName() == frame) ++count;
        }
        return count;
    };
    ASSERT_EQ(countFrame("map_forest_01_top.png"), 1);
    const std::vector<WorldMapCarmackAreaLayer*> before = layers();

    EXPECT_TRUE(ring->screenCenterMoveTo(own(101, 201), true));
    EXPECT_EQ(layers(), before);
    EXPECT_EQ(countFrame("map_forest_01_top.png"), 0);
    EXPECT_EQ(countFrame("map_forest_01.png"), 1);
    ASSERT_EQ(sentLists("nlm").size(), 1u);
    EXPECT_EQ(sentLists("nlm")[0].size(), 9u);

    // Forced again within 10 s: all nine were sent, none goes out again.
    EXPECT_TRUE(ring->screenCenterMoveTo(own(101, 201), true));
    EXPECT_EQ(sentLists("nlm").size(), 1u);
    for (WorldMapCarmackAreaLayer* layer : layers()) EXPECT_FALSE(layer->isRequesting());
}

TEST_F(WorldMapCarmackLayerTest, TheSubscriptionGoesOutWhenTheRingChangedAfterALoginAndAfterASwitchToTheMap) {
    ring->subscribeMapAreas();
    // An empty ring subscribes to nothing.
    EXPECT_TRUE(sentLists("sma").empty());
    ASSERT_TRUE(ring->screenCenterMoveTo(own(100, 200), false));
    ring->subscribeMapAreas();
    ring->subscribeMapAreas();
    ASSERT_EQ(sentLists("sma").size(), 1u);
    EXPECT_EQ(sentLists("sma")[0].size(), 9u);
    EXPECT_EQ(ring->getSubscribedAreas().size(), 9u);
    std::set<std::string> subscribed;
    const ValueVector firstSubscription = sentLists("sma")[0];
    for (const Value& v : firstSubscription) {
        const ValueMap& b = v.asValueMap();
        subscribed.insert(std::to_string(b.at("minX").asInt()) + "," + std::to_string(b.at("minY").asInt()) + "," +
                          std::to_string(b.at("maxX").asInt()) + "," + std::to_string(b.at("maxY").asInt()));
    }
    std::set<std::string> ring9;
    for (int p = 0; p < 9; ++p) ring9.insert(textOf(ring->getAreas().at(p)));
    EXPECT_EQ(subscribed, ring9);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"login", [] { engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok"); }},
        {"switch to the map",
         [] { engine::NotificationCenter::getInstance().postNotification("ui_switch_to_world_end_event"); }},
        {"a step", [this] { ring->screenCenterMoveTo(own(108, 200), false); }},
    };
    std::size_t expected = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ring->subscribeMapAreas();
        ring->subscribeMapAreas();
        EXPECT_EQ(sentLists("sma").size(), ++expected);
        EXPECT_EQ(sentLists("sma").back().size(), 9u);
    }
}

TEST_F(WorldMapCarmackLayerTest, AreaSetsDifferInTheirKeysOnly) {
    const MapArea a(0, 0, 0, 0);
    const MapArea b(8, 16, 8, 16);
    const MapArea c(16, 0, 16, 0);
    struct Case {
        const char* what;
        MapArea::Table left;
        MapArea::Table right;
        bool different;
    };
    const std::vector<Case> cases = {
        {"both empty", {}, {}, false},
        {"same keys, other areas", {{1, a}, {2, b}}, {{2, c}, {1, c}}, false},
        {"sizes differ", {{1, a}}, {{1, a}, {2, b}}, true},
        {"one key differs", {{1, a}, {2, b}}, {{1, a}, {3, b}}, true},
        {"negative keys sort as signed", {{-5, a}, {4, b}}, {{4, b}, {-5, a}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldMapCarmackLayer::isDifferentArea(c.left, c.right), c.different) << c.what;
        EXPECT_EQ(WorldMapCarmackLayer::isDifferentArea(c.right, c.left), c.different) << c.what;
    }
}

TEST_F(WorldMapCarmackLayerTest, TheBackgroundCoversTheCentreAndStaysWhileTheCentreKeepsItsBlock) {
    ring->showBackground(own(100, 200));
    const engine::Vec2 c = MapViewArea::getAllServerTileFromTile(own(100, 200));
    std::set<int64_t> expected;
    for (int i = static_cast<int>(c.x) - 8; i <= static_cast<int>(c.x) + 8; ++i) {
        for (int j = static_cast<int>(c.y) - 24; j <= static_cast<int>(c.y) + 24; ++j) {
            if (i % 4 == 1 && j % 8 == 1)
                expected.insert(TileData::generateId(ring_test::atAllServer(static_cast<float>(i), static_cast<float>(j))));
        }
    }
    ASSERT_FALSE(expected.empty());
    std::set<int64_t> placed;
    for (const auto& entry : ring->getBackgroundSprites()) {
        placed.insert(entry.first);
        const engine::Sprite* sprite = entry.second;
        EXPECT_EQ(sprite->getSpriteFrameName(), "map_bg_1.png");
        EXPECT_EQ(sprite->getDataIndex(), entry.first);
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 1));
        const WorldPoint t = TileData::getTileById(entry.first);
        const WorldPoint corner{t.x - 1.5f, t.y - 1.0f, t.z};
        EXPECT_EQ(sprite->getPosition(), MapViewArea::getViewPos(corner));
        EXPECT_EQ(sprite->getLocalZOrder(), getWorldZOrder(2000, corner));
        EXPECT_EQ(sprite->getParent(), backgroundBatch);
    }
    EXPECT_EQ(placed, expected);
    const std::size_t made = backgroundBatch->getChildrenCount();
    EXPECT_EQ(made, expected.size());

    // A tile further inside the same 4 x 8 block: nothing moves.
    std::vector<engine::Vec2> positions;
    for (engine::Node* child : backgroundBatch->getChildren()) positions.push_back(child->getPosition());
    const engine::Vec2 inBlock(c.x + static_cast<float>(3 - static_cast<int>(c.x) % 4), c.y);
    ring->showBackground(ring_test::atAllServer(inBlock.x, inBlock.y));
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(backgroundBatch->getChildren()[i]->getPosition(), positions[i]);

    // The next block: sprites still in the window stay, the others are
    // reused; none is made.
    const std::map<int64_t, engine::Sprite*> old(ring->getBackgroundSprites().begin(),
                                                ring->getBackgroundSprites().end());
    ring->showBackground(ring_test::atAllServer(c.x + 4, c.y));
    EXPECT_EQ(backgroundBatch->getChildrenCount(), made);
    int stayed = 0;
    for (const auto& entry : ring->getBackgroundSprites()) {
        const auto before = old.find(entry.first);
        if (before != old.end() && before->second == entry.second) ++stayed;
        EXPECT_TRUE(entry.second->isVisible());
    }
    EXPECT_GT(stayed, 0);
    EXPECT_LT(static_cast<std::size_t>(stayed), ring->getBackgroundSprites().size());
    EXPECT_EQ(ring->getBackgroundSprites().size() + ring->getBackgroundPool().size(), made);
}

TEST_F(WorldMapCarmackLayerTest, ATapReachesTheTileWindowThroughTheAreaLayerButNotUnderTheKingdomCity) {
    ASSERT_TRUE(ring->screenCenterMoveTo(own(100, 200), false));
    Posts posts({"ui_world_normal_tile_clicked", "ui_world_show_tile_window"});
    ValueMap tap{{"x", Value(102)}, {"y", Value(200)}, {"server_id", Value(ring_test::kOwn)}};
    engine::NotificationCenter::getInstance().postNotification("ui_world_tile_clicked", &tap);
    ASSERT_EQ(posts.of("ui_world_normal_tile_clicked").size(), 1u);
    EXPECT_EQ(ring_test::tileText(posts.of("ui_world_normal_tile_clicked")[0]), "102,200,1");
    for (int frame = 0; frame < 60 && posts.of("ui_world_show_tile_window").empty(); ++frame) step(0.05f);
    ASSERT_EQ(posts.of("ui_world_show_tile_window").size(), 1u);
    EXPECT_EQ(ring_test::tileText(posts.of("ui_world_show_tile_window")[0]), "102,200,1");

    // Under the kingdom city the area layers are not asked; without the
    // kingdom city drawn nothing flashes. A payload without its tile is
    // dropped.
    ASSERT_TRUE(WorldController::isInKingdomCitySpriteZone(256, 512));
    posts.seen.clear();
    std::vector<ValueMap> taps = {
        ValueMap{{"x", Value(256)}, {"y", Value(512)}, {"server_id", Value(ring_test::kOwn)}},
        ValueMap{{"x", Value(102)}, {"y", Value(200)}},
    };
    for (ValueMap& t : taps) engine::NotificationCenter::getInstance().postNotification("ui_world_tile_clicked", &t);
    engine::NotificationCenter::getInstance().postNotification("ui_world_tile_clicked", nullptr);
    step(0.1f, 10);
    EXPECT_TRUE(posts.seen.empty());
}

TEST_F(WorldMapCarmackLayerTest, TheSceneShowsTerrainBackgroundAndTheOverlayOnTheNeighbouringKingdom) {
    // The centre area's right neighbour lies in the next kingdom.
    ASSERT_TRUE(ring->screenCenterMoveTo(own(508, 200), false));
    for (int p = 0; p < 9; ++p) {
        const bool abroad = p % 3 == 2;
        EXPECT_EQ(static_cast<int>(ring->getAreas().at(p).getMinTile().z), abroad ? neighbour : ring_test::kOwn);
        EXPECT_EQ(layerAt(p)->getDarkSprites().size(), abroad ? 64u : 0u) << p;
    }
    EXPECT_EQ(darkBatch->getChildrenCount(), 3u * 64u);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("images=[\"map_plain_01.png\"]"), std::string::npos) << dump.substr(0, 2000);
    // The overlay: one darkening sprite on each of the 192 tiles abroad.
    std::size_t overlays = 0;
    const std::string overlay = "NoStrenchingSprite name=\"\" tag=-1 visible=true";
    for (std::size_t at = dump.find(overlay); at != std::string::npos; at = dump.find(overlay, at + 1)) {
        const std::size_t end = dump.find('\n', at);
        EXPECT_NE(dump.substr(at, end - at).find("images=[\"black_001.png\"]"), std::string::npos);
        ++overlays;
    }
    EXPECT_EQ(overlays, 3u * 64u);
    EXPECT_NE(dump.find("images=[\"map_bg_1.png\"]"), std::string::npos);

    // The picture: the ring's centre in the middle of the view, zoomed out.
    const engine::Vec2 middle = MapViewArea::getViewPos(own(508, 200));
    container->setScale(0.2f);
    container->setPosition(320 - middle.x * 0.2f, 568 - middle.y * 0.2f);
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/world_ring.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/world_ring.png");
    EXPECT_TRUE(picture.written) << picture.error;
}

}  // namespace
