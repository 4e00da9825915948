// The grid that shows only the nodes meeting an area: the first look after a
// layout decides every node, later looks change only the nodes that enter or
// leave, and the nodes are held until the grid is cleared.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "View/ServerMap/NodeGrid.h"
#include "base/ReleasePool.h"
#include "core/Engine.h"

namespace {

class NodeGridTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }

    // Nodes of 100 x 100 in a row every 1000 points from x = 0.
    std::vector<engine::Node*> row(NodeGrid& grid, int count) {
        std::vector<engine::Node*> nodes;
        for (int i = 0; i < count; ++i) {
            engine::Node* node = engine::Node::create();
            node->retain();
            node->setVisible(i % 2 == 0);  // the grid decides, whatever they were
            grid.add(node, engine::Rect(1000.0f * static_cast<float>(i), 0, 100, 100));
            nodes.push_back(node);
        }
        engine::ReleasePool::getInstance().drain();
        return nodes;
    }
    static std::string shown(const std::vector<engine::Node*>& nodes) {
        std::string out;
        for (engine::Node* node : nodes) out += node->isVisible() ? '1' : '0';
        return out;
    }
    static void release(const std::vector<engine::Node*>& nodes) {
        for (engine::Node* node : nodes) node->release();
    }
};

TEST_F(NodeGridTest, ShowsExactlyTheNodesMeetingEachArea) {
    NodeGrid grid(512);
    std::vector<engine::Node*> nodes = row(grid, 6);
    struct Case {
        engine::Rect area;
        const char* shown;
    };
    // Moved step by step, as a pan does, then far off and back.
    for (const Case& c : {Case{engine::Rect(-50, -50, 200, 200), "100000"},
                          Case{engine::Rect(50, 0, 1000, 10), "110000"},    // edges included
                          Case{engine::Rect(1050, 0, 2000, 10), "011100"},
                          Case{engine::Rect(2101, 0, 800, 10), "000000"},   // between two nodes
                          Case{engine::Rect(4050, 90, 10, 10), "000010"},
                          Case{engine::Rect(-1e9f, -1e9f, 2e9f, 2e9f), "111111"},
                          Case{engine::Rect(5000, 200, 50, 50), "000000"},  // above the row
                          Case{engine::Rect(3000, 0, 1, 1), "000100"}}) {
        grid.showOnly(c.area);
        // Each pass hides what the one before showed and the new area leaves out.
        EXPECT_EQ(shown(nodes), c.shown) << c.area.origin.x << "," << c.area.origin.y;
    }
    release(nodes);
}

TEST_F(NodeGridTest, ALayoutIsDecidedWholeAndTheNodesAreHeldUntilCleared) {
    NodeGrid grid;
    std::vector<engine::Node*> nodes = row(grid, 3);
    // A node hidden by hand before the first look is shown when it meets the area.
    nodes[0]->setVisible(false);
    grid.showOnly(engine::Rect(0, 0, 2100, 100));
    EXPECT_EQ(shown(nodes), "111");
    EXPECT_EQ(nodes[2]->getReferenceCount(), 2u) << "the test's and the grid's";
    grid.clear();
    EXPECT_EQ(grid.size(), 0u);
    EXPECT_EQ(nodes[2]->getReferenceCount(), 1u);
    // A null node and a broken box are not added.
    grid.add(nullptr, engine::Rect(0, 0, 1, 1));
    grid.add(nodes[0], engine::Rect(0, 0, -1, 1));
    EXPECT_EQ(grid.size(), 0u);
    release(nodes);
}

}  // namespace
