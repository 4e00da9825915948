// Map answers and march pushes taken by the real handlers on a thread of
// their own, as the transport delivers them, while the GL thread reads the
// tiles, the other players' marches and their sprite ids from the world data
// store and drains the UI queue. Run under ThreadSanitizer (scripts/test
// tsan): no race, no deadlock; every answer's notice reaches the GL thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Constants/WorldConstants.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "MapAnswers.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int kRings = 12;
// The rings come again and again: later answers re-read the stored tiles
// and marches in place while the GL thread reads them.
constexpr int kPlaces = 4;
constexpr int kMarchesPerRing = 10;

class MapStreamThreadsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        WorldDataManager::getInstance()->resetAllData();
        for (const char* name :
             {WorldManager::kMapDataUpdate, WorldManager::kMapTilesUpdate, UI_WORLD_MAP_MARCH_QUEUE_UPDATED}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, n](const engine::Notice&) { ++delivered[n]; }, name);
        }
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }

    std::map<std::string, int> delivered;
};

TEST_F(MapStreamThreadsTest, AnswersAndPushesMergeOffTheGlThreadWhileItReadsTheStore) {
    // Rings of blocks side by side in the centre kingdom, each place with
    // marches of its own, answered again with other levels; every other
    // ring comes as a pushed "enl", the single-tile answer names tiles of
    // the first ring.
    std::vector<std::pair<std::string, ValueMap>> messages;
    // The level each tile has after the last answer that holds it.
    std::map<int64_t, int> tileLevels;
    std::set<std::string> marchIds;
    for (int r = 0; r < kRings; ++r) {
        const int place = r % kPlaces;
        const int32_t x = 49 * 512 + 24 * place + 12, y = 49 * 1024 + 40;
        ValueMap answer = map_answers::ringAnswer(x, y, kMarchesPerRing, 1 + place * kMarchesPerRing, r);
        for (const Value& tile : answer.at("map_data").asValueVector()) {
            const ValueMap& t = tile.asValueMap();
            tileLevels[map_answers::tileIdOf(t)] = r;
        }
        for (const Value& march : answer.at("march_data").asValueVector()) {
            const ValueMap& m = march.asValueMap();
            marchIds.insert(MarchQueue::getMarchQueueGlobalId(m.at("uid").asString(), m.at("id").asInt()));
        }
        messages.emplace_back(r % 2 == 0 ? "enlm" : "enl", std::move(answer));
        // A march push of two more marches after each ring.
        const int first = 1000 + 2 * place;
        ValueMap push{{"march_data", ValueVector{Value(map_answers::march(11, first, 1, 3)),
                                                 Value(map_answers::march(12, first + 1, 1, 5))}}};
        marchIds.insert(MarchQueue::getMarchQueueGlobalId("lord-11", first));
        marchIds.insert(MarchQueue::getMarchQueueGlobalId("lord-12", first + 1));
        messages.emplace_back("pmmq", std::move(push));
    }
    messages.emplace_back("enlbp", ValueMap{{"map_data", messages[0].second.at("map_data")}});
    for (const Value& tile : messages[0].second.at("map_data").asValueVector()) {
        tileLevels[map_answers::tileIdOf(tile.asValueMap())] = 0;
    }

    std::vector<int64_t> tiles;
    for (const auto& entry : tileLevels) tiles.push_back(entry.first);
    const std::vector<std::string> marches(marchIds.begin(), marchIds.end());
    std::atomic<bool> done{false};
    std::thread network([&] {
        for (const auto& message : messages) {
            ExtensionHandler::getInstance()->handle({{"cmd", message.first}, {"params", message.second}});
        }
        done = true;
    });

    // The GL thread: looks tiles, marches and their sprites up while the
    // merges go on, and delivers the queued notices.
    WorldDataManager* store = WorldDataManager::getInstance();
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::size_t next = 0;
    while (!done && std::chrono::steady_clock::now() < bound) {
        if (std::shared_ptr<TileData> tile = store->getTileData(tiles[next % tiles.size()])) {
            EXPECT_NE(tile->getType(), 0);
            EXPECT_LT(tile->getLevel(), kRings);
        }
        if (std::shared_ptr<MarchQueue> march = store->getMapMarchData(marches[next % marches.size()])) {
            // The indexes may be rebuilt meanwhile: a found march is one of the store's.
            if (std::shared_ptr<MarchQueue> bySprite =
                    store->getMapMarchDataBySpriteId(march->getAnimationSpriteId())) {
                EXPECT_EQ(bySprite->getGlobalId(), march->getGlobalId());
            }
            store->getMapMarchDataByFootprintId(march->getFootprintSpriteId());
        }
        for (const auto& entry : store->getMapMarchDatas()) EXPECT_NE(entry.second, nullptr);
        queue->doPostUINotifications();
        ++next;
    }
    network.join();
    ASSERT_TRUE(done.load()) << "the merges did not end";
    queue->doPostUINotifications();

    EXPECT_EQ(delivered[WorldManager::kMapDataUpdate], kRings);
    EXPECT_EQ(delivered[WorldManager::kMapTilesUpdate], 1);
    EXPECT_EQ(delivered[UI_WORLD_MAP_MARCH_QUEUE_UPDATED], kRings);
    for (const auto& entry : tileLevels) {
        std::shared_ptr<TileData> tile = store->getTileData(entry.first);
        ASSERT_NE(tile, nullptr) << entry.first;
        EXPECT_EQ(tile->getLevel(), entry.second) << entry.first;
    }
    for (const std::string& id : marchIds) {
        std::shared_ptr<MarchQueue> march = store->getMapMarchData(id);
        ASSERT_NE(march, nullptr) << id;
        EXPECT_EQ(store->getMapMarchDataBySpriteId(march->getAnimationSpriteId()), march) << id;
    }
    // Each place's tiles: 9 blocks of 64 tiles, the places side by side.
    EXPECT_EQ(tileLevels.size(), static_cast<std::size_t>(kPlaces) * 9 * 64);
}

}  // namespace
