#pragma once
// A running stage for the ring of map areas: the world map's sheet, the tile
// tables of the player's kingdom (1, the spiral's centre) and of its
// neighbour to the right, three batch nodes in one container as the
// background layer makes them, the ring on top, and the requests recorded by
// a logged-in transport. Notices the map posts are recorded with their
// payloads.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "../../../Config/World/MapTables.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatch.h"
#include "2d/SpriteFrameCache.h"
#include "Data/GameUser.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/NoStrenchingSprite.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "View/World/Background/WorldMapCarmackAreaLayer.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace ring_test {

constexpr int kOwn = 1;
// Image ids of the tables: plain everywhere, forest on one tile.
constexpr int kPlain = 1;
constexpr int kForest = 3;
// The forest tile (x, y) in every kingdom, and its key in its area template.
constexpr int kForestX = 102;
constexpr int kForestY = 200;

inline std::string assetsFolder() { return std::string(KC_TEST_FIXTURES) + "/../../../assets"; }

// The tile of the player's kingdom.
inline WorldPoint own(float x, float y) { return WorldPoint{x, y, static_cast<float>(kOwn)}; }

// The per-server tile at an all-server position.
inline WorldPoint atAllServer(float x, float y) { return MapViewArea::getTileFromAllServerTile(engine::Vec2(x, y)); }

// The kingdom right of the player's.
inline int rightNeighbour() {
    const engine::Vec2 a = MapViewArea::getAllServerTileFromTile(own(0, 0));
    return static_cast<int>(atAllServer(a.x + 512, a.y).z);
}

// The key of a tile in its 256 x 128 area template.
inline int32_t templateKey(int x, int y) { return (x + 128) % 256 + 2000 * ((y + 64) % 128); }

// Records the payloads of the named notices.
class Posts {
public:
    explicit Posts(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& name : names_) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    seen.push_back({name, object.map() != nullptr ? *object.map() : engine::ValueMap{}});
                },
                name);
        }
    }
    ~Posts() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    Posts(const Posts&) = delete;
    Posts& operator=(const Posts&) = delete;

    std::vector<engine::ValueMap> of(const std::string& name) const {
        std::vector<engine::ValueMap> out;
        for (const auto& entry : seen) {
            if (entry.first == name) out.push_back(entry.second);
        }
        return out;
    }

    std::vector<std::pair<std::string, engine::ValueMap>> seen;

private:
    std::vector<std::string> names_;
};

// The tile of a notice's payload as "x,y,server_id".
inline std::string tileText(const engine::ValueMap& payload) {
    return std::to_string(payload.at("x").asInt()) + "," + std::to_string(payload.at("y").asInt()) + "," +
           std::to_string(payload.at("server_id").asInt());
}

// An area's bounds as "minX,minY,maxX,maxY", and the set of them in an
// "nlm" list.
inline std::string textOf(const MapViewArea& a) {
    return std::to_string(a.getMinX()) + "," + std::to_string(a.getMinY()) + "," + std::to_string(a.getMaxX()) + "," +
           std::to_string(a.getMaxY());
}
inline std::set<std::string> textsOf(const engine::ValueVector& list) {
    std::set<std::string> out;
    for (const engine::Value& v : list) {
        const engine::ValueVector& b = v.asValueVector();
        out.insert(std::to_string(b.at(0).asInt()) + "," + std::to_string(b.at(1).asInt()) + "," +
                   std::to_string(b.at(2).asInt()) + "," + std::to_string(b.at(3).asInt()));
    }
    return out;
}

class RingStage : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        engine::Clock::setMillis(1000000);
        GameUser::getInstance()->setTimeDiff(0);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({files.getWritablePath(), assetsFolder()});
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-0.plist",
                                                                          "plist/world-0.pvr.ccz");
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setWorldServerId(kOwn);
        neighbour = rightNeighbour();
        ASSERT_TRUE(map_tables::load(
            {{kOwn, map_tables::kingdom(2, 2)}, {neighbour, map_tables::kingdom(2, 2)}},
            {{2, {{templateKey(kForestX, kForestY), kForest}}}},
            {
                {{"id", "1"}, {"key", "1"}, {"name", "Plain"}, {"type", "space"}, {"icon", "map_plain_01"}},
                {{"id", "3"},
                 {"key", "3"},
                 {"name", "Forest"},
                 {"type", "space"},
                 {"replace", "map_forest_01_top"},
                 {"icon", "map_forest_01"}},
            }));
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        world = WorldManager::getInstance();
        ASSERT_NE(world, nullptr);
        world->onUserLogin(nullptr);

        container = engine::Node::create();
        scene->addChild(container);
        backgroundBatch = engine::SpriteBatch::create("plist/world-0.pvr.ccz");
        terrainBatch = engine::SpriteBatch::create("plist/world-0.pvr.ccz");
        darkBatch = engine::SpriteBatch::create("plist/world-0.pvr.ccz");
        ASSERT_NE(backgroundBatch, nullptr);
        container->addChild(backgroundBatch, 1);
        container->addChild(terrainBatch, 2);
        container->addChild(darkBatch, 3);
        ring = WorldMapCarmackLayer::create();
        ASSERT_NE(ring, nullptr);
        container->addChild(ring, 4);
        ring->setBackgroundBatchNode(backgroundBatch);
        ring->setSpriteBatchNode(terrainBatch);
        ring->setDarkBatchNode(darkBatch);
    }
    void TearDown() override {
        if (world != nullptr) world->onUserLogin(nullptr);
        transportStandIn_.end();
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }

    // The "cross_map_area" lists of the "nlm" / "sma" requests sent so far.
    std::vector<engine::ValueVector> sentLists(const std::string& command) const {
        std::vector<engine::ValueVector> lists;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == command) lists.push_back(request.getParams().at("cross_map_area").asValueVector());
        }
        return lists;
    }
    // The bounds of a standard area as an "nlm" names it.
    static engine::Value bounds(const MapViewArea& area) {
        return engine::Value(engine::ValueVector{engine::Value(area.getMinX()), engine::Value(area.getMinY()),
                                                 engine::Value(area.getMaxX()), engine::Value(area.getMaxY())});
    }
    WorldMapCarmackAreaLayer* layerAt(int32_t position) const { return ring->getLayers().at(position); }
    // The area ids of the ring by position.
    std::vector<int64_t> areaIds() const {
        std::vector<int64_t> ids;
        for (int32_t p = 0; p < WorldMapCarmackLayer::kRingSize; ++p) ids.push_back(ring->getAreas().at(p).getId());
        return ids;
    }

    RecordingPlatformClient transport;
    WorldManager* world = nullptr;
    int neighbour = 0;
    engine::Node* container = nullptr;
    engine::SpriteBatch* backgroundBatch = nullptr;
    engine::SpriteBatch* terrainBatch = nullptr;
    engine::SpriteBatch* darkBatch = nullptr;
    WorldMapCarmackLayer* ring = nullptr;
    TransportStandIn transportStandIn_;
};

}  // namespace ring_test
