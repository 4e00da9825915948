// Every screen reached from the sample city and its HUD, opened and closed
// once over the whole main scene, leaves the live-node count where it was:
// the building screen of each type the city holds (the barracks and the wall
// among them), the dismiss screen, the screens the HUD's buttons open, and
// the world and alliance screens (those waiting for an answer closed on
// their wait).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "CityScreens.h"
#include "WorldAllianceScreens.h"
#include "VillageStage.h"

namespace {

using city_screens::ScreenOpen;

class CityScreensLiveNodesTest : public village_test::VillageStage {
protected:
    long openAndClose(const ScreenOpen& screen) { return city_screens::openAndClose(*scene, screen); }
    std::set<int> sceneTags() const { return city_screens::sceneTags(*scene); }
};

TEST_F(CityScreensLiveNodesTest, EachScreenOpenedAndClosedOnceLeavesTheLiveNodeCountWhereItWas) {
    const std::vector<ScreenOpen> screens = city_screens::everyScreen();
    // The barracks, the wall and the production buildings are in the sample city.
    const auto has = [&screens](const std::string& name) {
        return std::any_of(screens.begin(), screens.end(), [&name](const ScreenOpen& c) { return c.name == name; });
    };
    EXPECT_TRUE(has("building 100400"));
    EXPECT_TRUE(has("building 101700"));
    EXPECT_TRUE(has("building 101800"));
    // The first opening makes what is made once (layout caches, shared tips).
    for (const ScreenOpen& screen : screens) {
        SCOPED_TRACE(screen.name);
        EXPECT_GT(openAndClose(screen), 0) << "the screen did not show";
    }
    const std::size_t start = engine::Node::liveNodeCount();
    const std::set<int> tags = sceneTags();
    for (const ScreenOpen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const std::size_t before = engine::Node::liveNodeCount();
        openAndClose(screen);
        EXPECT_EQ(engine::Node::liveNodeCount(), before);
        EXPECT_EQ(sceneTags(), tags);
    }
    EXPECT_EQ(engine::Node::liveNodeCount(), start);
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_TRUE(city->isVisible());
}

TEST_F(CityScreensLiveNodesTest, EachWorldAndAllianceScreenOpenedAndClosedLeavesTheLiveNodeCountWhereItWas) {
    const std::vector<ScreenOpen> screens = city_screens::worldAndAllianceScreens();
    for (const ScreenOpen& screen : screens) {
        SCOPED_TRACE(screen.name);
        EXPECT_GT(openAndClose(screen), 0) << "the screen did not show";
    }
    const std::size_t start = engine::Node::liveNodeCount();
    const std::set<int> tags = sceneTags();
    for (int round = 0; round < 3; ++round) {
        for (const ScreenOpen& screen : screens) {
            SCOPED_TRACE(screen.name);
            const std::size_t before = engine::Node::liveNodeCount();
            openAndClose(screen);
            EXPECT_EQ(engine::Node::liveNodeCount(), before);
            EXPECT_EQ(sceneTags(), tags);
        }
    }
    EXPECT_EQ(engine::Node::liveNodeCount(), start);
    EXPECT_FALSE(scene->hasUILayers());
}

}  // namespace
