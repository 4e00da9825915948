// Map answers and march pushes taken by the real handlers on a thread of
// their own, as the transport delivers them, while the GL thread reads the
// tiles, the other players' marches and their sprite ids from the world data
// store and drains the UI queue. Run under ThreadSanitizer (scripts/test
// tsan): no race, no deadlock; every answer's notice reaches the GL thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
constexpr int kMarchesPerRing = 10;

class MapStreamThreadsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        WorldDataManager::getInstance()->resetAllData();
        for (const char* name : {WorldManager::kMapDataUpdate, WorldManager::kMapTilesUpdate,
                                 WorldManager::kMapMarchQueueUpdated}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, n](void*) { ++delivered[n]; }, name);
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
    // Rings of blocks side by side in the centre kingdom, each answer with
    // marches of its own; every other ring comes as a pushed "enl", the
    // single-tile answer names tiles of the first ring.
    std::vector<std::pair<std::string, ValueMap>> messages;
    std::vector<int64_t> tileIds;
    std::vector<std::string> marchIds;
    for (int r = 0; r < kRings; ++r) {
        const int32_t x = 49 * 512 + 24 * r + 12, y = 49 * 1024 + 40;
        ValueMap answer = map_answers::ringAnswer(x, y, kMarchesPerRing, 1 + r * kMarchesPerRing);
        for (const Value& tile : answer.at("map_data").asValueVector()) {
            const ValueMap& t = tile.asValueMap();
            tileIds.push_back(TileData::generateId(WorldPoint{static_cast<float>(t.at("x").asInt()),
                                                              static_cast<float>(t.at("y").asInt()),
                                                              static_cast<float>(t.at("server_id").asInt())}));
        }
        for (const Value& march : answer.at("march_data").asValueVector()) {
            const ValueMap& m = march.asValueMap();
            marchIds.push_back(MarchQueue::getMarchQueueGlobalId(m.at("uid").asString(), m.at("id").asInt()));
        }
        messages.emplace_back(r % 2 == 0 ? "enlm" : "enl", std::move(answer));
        // A march push of two more marches after each ring.
        const int first = 1000 + 2 * r;
        ValueMap push{{"march_data", ValueVector{Value(map_answers::march(11, first, 1, 3)),
                                                 Value(map_answers::march(12, first + 1, 1, 5))}}};
        marchIds.push_back(MarchQueue::getMarchQueueGlobalId("lord-11", first));
        marchIds.push_back(MarchQueue::getMarchQueueGlobalId("lord-12", first + 1));
        messages.emplace_back("pmmq", std::move(push));
    }
    messages.emplace_back("enlbp", ValueMap{{"map_data", messages[0].second.at("map_data")}});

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
    int foundBySprite = 0;
    while (!done && std::chrono::steady_clock::now() < bound) {
        if (std::shared_ptr<TileData> tile = store->getTileData(tileIds[next % tileIds.size()])) {
            EXPECT_NE(tile->getType(), 0);
        }
        if (std::shared_ptr<MarchQueue> march = store->getMapMarchData(marchIds[next % marchIds.size()])) {
            if (store->getMapMarchDataBySpriteId(march->getAnimationSpriteId()) == march) ++foundBySprite;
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
    EXPECT_EQ(delivered[WorldManager::kMapMarchQueueUpdated], kRings);
    for (int64_t id : tileIds) ASSERT_NE(store->getTileData(id), nullptr) << id;
    for (const std::string& id : marchIds) {
        std::shared_ptr<MarchQueue> march = store->getMapMarchData(id);
        ASSERT_NE(march, nullptr) << id;
        EXPECT_EQ(store->getMapMarchDataBySpriteId(march->getAnimationSpriteId()), march) << id;
    }
    // Each ring's tiles once: 9 blocks of 64 tiles, overlapping nowhere.
    EXPECT_EQ(tileIds.size(), static_cast<std::size_t>(kRings) * 9 * 64);
    (void)foundBySprite;
}

}  // namespace
