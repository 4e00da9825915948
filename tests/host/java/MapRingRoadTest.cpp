// The ring of map areas on the whole road: the ring built around the go-to
// tile asks for nothing itself; a step of the centre into the next area
// recycles the column that left and sends one "nlm" with only the three
// areas that entered, which the scripted server answers, ending their wait;
// the areas on screen are subscribed with "sma" once at rest however often
// asked, and again after a login notice and after a switch to the world map.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/SpriteBatch.h"
#include "2d/SpriteFrameCache.h"
#include "Data/GameUser.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "View/World/Background/WorldMapCarmackAreaLayer.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RingRoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class MapRingRoadTest : public road::RingRoadStage {
protected:
    void SetUp() override { startRing("road-map-ring-1"); }

    void logIn() {
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("map_ring/ring.json"))));
        ASSERT_EQ(GameUser::getInstance()->getWorldServerId(), 3);
    }

    static WorldPoint tile(float x, float y) { return WorldPoint{x, y, 3}; }
    static std::string textOf(const MapViewArea& a) {
        return std::to_string(a.getMinX()) + "," + std::to_string(a.getMinY()) + "," + std::to_string(a.getMaxX()) +
               "," + std::to_string(a.getMaxY());
    }
    static std::set<std::string> textsOf(const ValueVector& list) {
        std::set<std::string> out;
        for (const Value& v : list) {
            const ValueVector& b = v.asValueVector();
            out.insert(std::to_string(b.at(0).asInt()) + "," + std::to_string(b.at(1).asInt()) + "," +
                       std::to_string(b.at(2).asInt()) + "," + std::to_string(b.at(3).asInt()));
        }
        return out;
    }

};

TEST_F(MapRingRoadTest, AStepIntoTheNextAreaAsksTheServerOnceForTheAreasThatEntered) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    road::GlPosts posts({"world_map_data_update"});

    // The ring is built; the scene root asks for the map around its tile.
    ASSERT_TRUE(ring->screenCenterMoveTo(tile(100, 200), false));
    world->doGetMapData(tile(100, 200));
    ASSERT_TRUE(pumpUntil([&] { return posts.count("world_map_data_update") == 1; })) << HostControl::posted();
    ASSERT_EQ(received("nlm").size(), 1u);
    std::vector<WorldMapCarmackAreaLayer*> before;
    for (int p = 0; p < 9; ++p) before.push_back(ring->getLayers().at(p));

    ASSERT_TRUE(ring->screenCenterMoveTo(tile(108, 200), false));
    // The left column's layers now draw the right column.
    for (int p : {2, 5, 8}) {
        EXPECT_EQ(ring->getLayers().at(p), before[p - 2]) << p;
        EXPECT_TRUE(ring->getLayers().at(p)->isRequesting()) << p;
    }
    ASSERT_TRUE(pumpUntil([&] { return posts.count("world_map_data_update") == 2; })) << HostControl::posted();
    const std::vector<ValueMap> asked = received("nlm");
    ASSERT_EQ(asked.size(), 2u);
    std::set<std::string> entered;
    for (int p : {2, 5, 8}) entered.insert(textOf(ring->getAreas().at(p)));
    EXPECT_EQ(textsOf(asked[1].at("cross_map_area").asValueVector()), entered);
    // The answer ended their wait, and the map's.
    for (int p = 0; p < 9; ++p) EXPECT_FALSE(ring->getLayers().at(p)->isRequesting()) << p;
    EXPECT_FALSE(ring->isRequesting());
}

TEST_F(MapRingRoadTest, TheAreasOnScreenAreSubscribedAtRestAfterALoginAndAfterASwitchToTheMap) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(ring->screenCenterMoveTo(tile(100, 200), false));
    std::set<std::string> onScreen;
    for (int p = 0; p < 9; ++p) onScreen.insert(textOf(ring->getAreas().at(p)));

    const auto subscriptionsTaken = [this](std::size_t n) {
        return pumpUntil([&] { return received("sma").size() == n; });
    };
    ring->subscribeMapAreas();
    ring->subscribeMapAreas();
    ASSERT_TRUE(subscriptionsTaken(1)) << HostControl::posted();
    std::set<std::string> subscribed;
    const ValueVector first = received("sma")[0].at("cross_map_area").asValueVector();
    for (const Value& v : first) {
        const ValueMap& b = v.asValueMap();
        subscribed.insert(std::to_string(b.at("minX").asInt()) + "," + std::to_string(b.at("minY").asInt()) + "," +
                          std::to_string(b.at("maxX").asInt()) + "," + std::to_string(b.at("maxY").asInt()));
    }
    EXPECT_EQ(subscribed, onScreen);

    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    ring->subscribeMapAreas();
    ASSERT_TRUE(subscriptionsTaken(2)) << HostControl::posted();
    engine::NotificationCenter::getInstance().postNotification("ui_switch_to_world_end_event");
    ring->subscribeMapAreas();
    ring->subscribeMapAreas();
    ASSERT_TRUE(subscriptionsTaken(3)) << HostControl::posted();
    EXPECT_EQ(received("sma")[2].at("cross_map_area").asValueVector().size(), 9u);
    // A later request answered: everything sent before it has arrived, and
    // no subscription went out twice.
    road::GlPosts posts({"world_map_data_update"});
    world->doGetMapData(tile(100, 200));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("world_map_data_update"); })) << HostControl::posted();
    EXPECT_EQ(received("sma").size(), 3u);
}

}  // namespace
