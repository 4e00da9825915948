// The march operations of the world controller that the march list uses,
// on their own: the small resource icon of a march, the rally cancellation
// only for a waiting rally the player leads, and nothing without a scene.
#include "Controller/WorldController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "Controller/AllianceController.h"
#include "Data/World/MarchQueue.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

// Builds a march from the values the controller decides on. The default status 1 is the one in
// which a rally can be cancelled or opened below, and war id 55 is what the cancellation has to
// send back.
MarchQueue marchOf(int type, int mapType = 0, int status = 1) {
    MarchQueue march;
    march.setMarchType(type);
    march.setTargetMapType(mapType);
    march.setStatus(status);
    march.setWarId(55);
    return march;
}

}  // namespace

// The march type decides whether there is an icon, the target map type which one. Types 3 and 5
// have one; 10, 2 and 13 have none even with a resource as target. Map type 2 falls back to wood.
TEST(WorldControllerTest, OnlyAMarchToOrOnAResourceTileHasASmallIcon) {
    const struct {
        int type;
        int mapType;
        const char* icon;
    } cases[] = {
        {3, 4, "wood_icon"}, {5, 5, "iron_icon"},   {3, 6, "food_icon"}, {5, 7, "silver_icon"},
        {3, 9, "stone_icon"}, {5, 8, "gold_icon"},  {3, 2, "wood_icon"}, {10, 5, ""},
        {2, 5, ""},           {13, 8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.mapType));
        EXPECT_EQ(WorldController::getSmallIcon(marchOf(c.type, c.mapType)), c.icon);
    }
    EXPECT_EQ(WorldController::getResourceType(marchOf(5, 8)), 6);
    // An unknown map type such as 0 reads as resource 1, the same number as wood.
    EXPECT_EQ(WorldController::getResourceType(marchOf(5, 0)), 1);
}

// Sends the controller's requests to a recording client on top of the stage that StageTest
// prepares, so a test can tell a refused operation, which sends nothing, from an accepted one.
class WorldControllerSceneTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        transportStandIn_.end();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
    RecordingPlatformClient transport;
    // Declared after the transport it points at, so it is destroyed first.
    TransportStandIn transportStandIn_;
};

TEST_F(WorldControllerSceneTest, OnlyTheWaitingRallyThePlayerLeadsIsDismissed) {
    WorldController* world = WorldController::getInstance();
    for (int type : {15, 17, 18, 32, 34, 35, 2}) world->cancelTeamRally(marchOf(type));
    // Type 16 is refused here with status 0: being a rally is not enough, it must still be
    // waiting.
    world->cancelTeamRally(marchOf(16, 0, 0));
    // Checked before the accepted call, so the single request counted afterwards can only come
    // from type 33, with status 1.
    EXPECT_TRUE(transport.sent().empty());
    world->cancelTeamRally(marchOf(33));
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "atd");
    EXPECT_EQ(transport.sent()[0].getParams().at("warid").asInt(), 55);
}

TEST_F(WorldControllerSceneTest, OnlyAWaitingRallyOpensItsWarAndWithoutAMainSceneNothingOpens) {
    int opened = 0;
    // Registered under the fixture, so TearDown removes it; the counter it refers to is local to
    // this test.
    engine::NotificationCenter::getInstance().addObserver(
        this, [&opened](const engine::Notice&) { ++opened; }, AllianceController::kWarDetailShow);
    WorldController* world = WorldController::getInstance();
    world->goToAllianceWar(marchOf(2));
    world->goToAllianceWar(marchOf(15));
    EXPECT_EQ(opened, 0);
    // Type 17 opens its war although the test above shows it cannot be cancelled: viewing does not
    // require leading the rally.
    world->goToAllianceWar(marchOf(17));
    world->goToAllianceWar(marchOf(16));
    EXPECT_EQ(opened, 2);
    auto march = std::make_shared<MarchQueue>(marchOf(2));
    // Without a main scene both calls must return without sending a request.
    world->showBoost(march);
    world->goToMap(*march);
    EXPECT_TRUE(transport.sent().empty());
}
