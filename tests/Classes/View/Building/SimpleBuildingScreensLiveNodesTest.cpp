// The screen of each simple building type, on the rule tables of those
// screens, opened and closed once leaves the live-node count where it was:
// farm, sawmill, silver mine, warehouse, hero hall, altar, trade hall and
// war hall (the sample city holds only the first three kinds).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Node.h"
#include "SimpleBuildingStage.h"

namespace {

class SimpleBuildingScreensLiveNodesTest : public simple_building_test::SimpleStage {};

TEST_F(SimpleBuildingScreensLiveNodesTest, EachSimpleScreenOpenedAndClosedOnceLeavesTheLiveNodeCountWhereItWas) {
    const std::vector<int> buildings = {3, 7, 9, 10, 11, 12, 13, 14};
    const auto openAndClose = [this](int id) {
        NewBuildingLayer* screen = open(id);
        const bool shown = screen != nullptr && screen->isVisible() && screen->getBuildingId() == id &&
                           (id == 14 || screen->getChildLayer() != nullptr);
        scene->closeUILayers();
        step(2, 0);
        return shown;
    };
    // The first opening makes what is made once (layout caches).
    for (int id : buildings) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(openAndClose(id));
    }
    const std::size_t start = engine::Node::liveNodeCount();
    for (int id : buildings) {
        SCOPED_TRACE(id);
        const std::size_t before = engine::Node::liveNodeCount();
        openAndClose(id);
        EXPECT_EQ(engine::Node::liveNodeCount(), before);
    }
    EXPECT_EQ(engine::Node::liveNodeCount(), start);
    EXPECT_EQ(frame(), nullptr);
}

}  // namespace
