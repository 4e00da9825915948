// The tree base through a small tree of its own: an empty tree keeps the
// visible height, straight lines run between item centres in their target's
// look, a single bend ends beside the target on the side it comes from,
// updateLines re-skins lines and joints keeping their lengths, and items
// draw their level, bar and marks by status.
#include <gtest/gtest.h>

#include <map>
#include <new>

#include "../BuildingStage.h"
#include "2d/NineSliceSprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "View/Building/Research/BaseTreeLayer.h"
#include "base/RefCounted.h"
#include "ui/LoadingBar.h"

namespace {

// Items 100 wide on a grid of 200 x 300 from (20, 1000); statuses from a map.
class SmallTree : public BaseTreeLayer {
public:
    // The tree comes back autoreleased, so it lives on only if something retains it; the fixture
    // adds it to the scene right away.
    static SmallTree* create() { return engine::initAutoreleased(new (std::nothrow) SmallTree()); }
    bool init() override {
        if (!BaseTreeLayer::init()) return false;
        // Needs the base initialised first, and a failed base init must end here with false.
        layOutBetweenBorders(100, 100);
        return true;
    }
    bool onClick(engine::Touch* /*touch*/) override { return false; }
    // Lines with several ends draw nothing in this tree. The three overrides are empty because the
    // tests use only lines with one start and one target.
    void initComplexLineNodeFromOneToMany(TreeLineInfo, TreeLineNode*, TreeItemStatus) override {}
    void initComplexLineNodeFromManyToOne(TreeLineInfo, TreeLineNode*, TreeItemStatus) override {}
    void initComplexLineNodeFromManyToMany(TreeLineInfo, TreeLineNode*, TreeItemStatus) override {}
    // An id missing from the map counts as locked, so a test names only the statuses it cares
    // about. In the bend test item 1 has none, which does no harm because a line takes its look
    // from its target.
    TreeItemStatus getTreeItemStatus(int id) override {
        const auto found = statuses.find(id);
        return found != statuses.end() ? found->second : TreeItemStatus::Locked;
    }
    // Rows and columns count from 1 and rows grow downwards: row 1, column 1 is at (20, 700), row
    // 3 of that column at y 100, and column 3 of row 1 at x 420.
    engine::Vec2 getTreeItemPosition(int row, int col) override {
        return engine::Vec2(20 + static_cast<float>(col - 1) * 200, 700 - static_cast<float>(row - 1) * 300);
    }
    // Has to run before initTreeLayer, which builds the widgets from these records. A second call
    // with the same id replaces the first.
    void add(int id, int row, int col, int level, int maxLevel) {
        treeItemInfos[id] = TreeItemInfo(id, "N", "locked_icon", "icon", level, maxLevel, row, col);
    }
    // The points are grid places given as (row, column), not pixels: (3, 1) is the third row of
    // the first column. They must agree with the places passed to add. The key holds only the two
    // ids, as in "1_2", so a second line between the same items replaces the first whatever its
    // direction.
    void line(int from, int to, engine::Vec2 fromPoint, engine::Vec2 toPoint, int direction) {
        TreeLineInfo info;
        info.key = std::to_string(from) + "_" + std::to_string(to);
        info.fromIds = {from};
        info.toIds = {to};
        info.fromPoints = {fromPoint};
        info.toPoints = {toPoint};
        info.directions = {static_cast<TreeLineDirection::Direction>(direction)};
        treeLineInfos[info.key] = info;
    }
    float visibleHeight() const { return viewHeight; }

    // Can be changed after the tree is built; the new values show once updateLines has run.
    std::map<int, TreeItemStatus> statuses;
};

class BaseTreeLayerTest : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        // The lines take their looks from the frame cache by name, so these frames must be there
        // before a tree builds its lines.
        for (const char* frame : {"ui_9p_21.png", "ui_9p_22.png", "science_levelup_10.png", "science_levelup_11.png"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(engine::Texture::createWithSize(frame, 40, 40), engine::Rect(0, 0, 40, 40)),
                frame);
        }
        tree = SmallTree::create();
        ASSERT_NE(tree, nullptr);
        scene->addChild(tree);
    }
    void TearDown() override {
        // Still null when the set-up stopped early, hence the check. The tree leaves the scene
        // before the base stage takes that down.
        if (tree != nullptr) tree->removeFromParent();
        building_test::Stage::TearDown();
    }
    SmallTree* tree = nullptr;
};

TEST_F(BaseTreeLayerTest, AnEmptyTreeKeepsTheVisibleHeight) {
    tree->initTreeLayer();
    EXPECT_TRUE(tree->getTreeItems().empty());
    EXPECT_FLOAT_EQ(tree->getActualHeight(), tree->visibleHeight());
}

TEST_F(BaseTreeLayerTest, AStraightLineRunsBetweenTheCentresInItsTargetsLook) {
    tree->add(1, 1, 1, 1, 3);
    tree->add(2, 3, 1, 0, 3);
    tree->line(1, 2, engine::Vec2(1, 1), engine::Vec2(3, 1), 1);
    tree->statuses = {{1, TreeItemStatus::Unlocked}, {2, TreeItemStatus::Locked}};
    tree->initTreeLayer();
    ASSERT_EQ(tree->getStraightLines().count("1_2"), 1u);
    engine::NineSliceSprite* line = tree->getStraightLines().at("1_2");
    // The items are two rows apart, 2 x 300.
    EXPECT_FLOAT_EQ(line->getContentSize().height, 600);
    EXPECT_FLOAT_EQ(line->getContentSize().width, 16);
    EXPECT_EQ(line->getLocalZOrder(), BaseTreeLayer::kLineOrder);
    const engine::Size item = tree->getTreeItem(1)->getContentSize();
    EXPECT_FLOAT_EQ(line->getPositionX(), 20 + item.width / 2);
    // The line is placed by its middle: 400 lies halfway between the items' y values 700 and 100.
    // Half an item is added because items are placed by their lower left corner.
    EXPECT_FLOAT_EQ(line->getPositionY(), 400 + item.height / 2);

    tree->statuses[2] = TreeItemStatus::Unlocked;
    tree->updateLines();
    // Asked of the pointer taken before the update, so the existing sprite must change its look
    // from 16 to 37 wide and not be replaced by a new one.
    EXPECT_FLOAT_EQ(line->getContentSize().width, 37);
    EXPECT_FLOAT_EQ(line->getContentSize().height, 600);
    // Lowest item at y 100: the content reaches it.
    EXPECT_FLOAT_EQ(tree->getActualHeight(), tree->visibleHeight());
}

TEST_F(BaseTreeLayerTest, ASingleBendEndsBesideTheTargetOnTheSideItComesFrom) {
    tree->add(1, 1, 2, 0, 1);
    tree->add(2, 2, 1, 0, 1);  // to the left
    tree->add(3, 2, 3, 0, 1);  // to the right
    tree->line(1, 2, engine::Vec2(1, 2), engine::Vec2(2, 1), 3);
    tree->line(1, 3, engine::Vec2(1, 2), engine::Vec2(2, 3), 3);
    tree->statuses = {{2, TreeItemStatus::Locked}, {3, TreeItemStatus::Full}};
    tree->initTreeLayer();
    const engine::Size item = tree->getTreeItem(1)->getContentSize();
    struct Case {
        const char* key;
        float cornerX;
        float pointScale;
    };
    // Both corners lie on the outer quarter of their target: for the left one, at x 20, a quarter
    // of the width in, and for the right one, at x 420, three quarters in. The small joint of 0.42
    // goes with a locked target, the full size with any other status used here.
    for (const Case& c : {Case{"1_2", 20 + 0.25f * item.width, 0.42f}, Case{"1_3", 420 + 0.75f * item.width, 1.0f}}) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(tree->getLineNodes().count(c.key), 1u);
        TreeLineNode* node = tree->getLineNodes().at(c.key);
        ASSERT_EQ(node->lines.size(), 2u);
        ASSERT_EQ(node->points.size(), 1u);
        EXPECT_FLOAT_EQ(node->points[0]->getPositionX(), c.cornerX);
        // The corner stays at the height of the starting item, in row 1 at y 700; the second line
        // then drops the 300 to row 2.
        EXPECT_FLOAT_EQ(node->points[0]->getPositionY(), 700 + item.height / 2);
        EXPECT_FLOAT_EQ(node->points[0]->getScale(), c.pointScale);
        EXPECT_FLOAT_EQ(node->lines[1]->getContentSize().height, 300);
    }
    tree->statuses[2] = TreeItemStatus::Unlocked;
    tree->updateLines();
    TreeLineNode* left = tree->getLineNodes().at("1_2");
    EXPECT_FLOAT_EQ(left->lines[0]->getContentSize().width, 37);
    EXPECT_FLOAT_EQ(left->points[0]->getScale(), 1.0f);
}

TEST_F(BaseTreeLayerTest, ItemsDrawTheirLevelBarAndMarksByStatus) {
    tree->add(1, 1, 1, 0, 0);
    tree->add(2, 1, 2, 2, 4);
    tree->statuses = {{1, TreeItemStatus::Locked}, {2, TreeItemStatus::Full}};
    tree->initTreeLayer();
    engine::Widget* none = tree->getTreeItem(1);
    EXPECT_EQ(textOf(none, "Label_2"), "0/0");
    // A maximum level of 0 must give an empty bar and not a division by zero; 2 of 4 further down
    // gives 50.
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(none, "ProgressBar")->getPercent(), 0);
    EXPECT_TRUE(shown(none, "Image_lock"));
    EXPECT_TRUE(shown(none, "Image_an"));
    EXPECT_FALSE(shown(none, "Image_v"));
    engine::Widget* half = tree->getTreeItem(2);
    EXPECT_EQ(textOf(half, "Label_2"), "2/4");
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(half, "ProgressBar")->getPercent(), 50);
    EXPECT_TRUE(shown(half, "Image_v"));
    EXPECT_FALSE(shown(half, "Image_lock"));
    // The first item built gets 400, the next 400 plus the rows met before it.
    EXPECT_EQ(half->getDataIndex(), 2);
    // An id without a record leaves the widget as it was.
    tree->updateTreeItem(half, 99);
    EXPECT_EQ(textOf(half, "Label_2"), "2/4");
}

}  // namespace
