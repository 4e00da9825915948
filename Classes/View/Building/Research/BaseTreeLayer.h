#pragma once
// The base of the trees of items joined by lines (the lord skill tree, the
// research tree): a scroll area whose content node holds one item widget per
// record at the subclass's grid position, and the lines between items drawn
// as bars and joints in the look of their target's status (thin and grey
// while locked, thick and bright otherwise). Straight lines and single bends
// are drawn here; branched lines go to the subclass, which hands their
// segments and joints to initComplexLineNode. updateItems and updateLines
// give everything its present look again.
//
// A subclass fills treeItemInfos and treeLineInfos, then calls initTreeLayer.
// GL thread only.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Config/TreeLine/TreeLineInfo.h"
#include "View/ScrollLayer.h"

namespace engine {
class NineSliceSprite;
class Node;
class Sprite;
class Widget;
}  // namespace engine

namespace tree_geometry {
inline engine::Vec2 midpoint(const engine::Vec2& a, const engine::Vec2& b) {
    return engine::Vec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
}
inline engine::Vec2 offset(const engine::Vec2& a, float dx, float dy) { return engine::Vec2(a.x + dx, a.y + dy); }
}  // namespace tree_geometry

// One item of a tree.
struct TreeItemInfo {
    TreeItemInfo() = default;
    TreeItemInfo(int id, std::string name, std::string lockedIcon, std::string icon, int level, int maxLevel, int row,
                 int col)
        : id(id),
          name(std::move(name)),
          lockedIcon(std::move(lockedIcon)),
          icon(std::move(icon)),
          level(level),
          maxLevel(maxLevel),
          row(row),
          col(col) {}

    int id = 0;
    std::string name;        // language key
    std::string lockedIcon;  // image while locked
    std::string icon;        // image once unlocked or full
    int level = 0;
    int maxLevel = 0;
    int row = 0;  // grows downwards
    int col = 0;  // grows to the right
};

// The status of an item; lines tell only Locked from the others.
enum class TreeItemStatus : int {
    Locked = 0,    // its requirements are not met
    Unlocked = 1,  // it can be raised
    Full = 2,      // at its highest level
};

// One bar of a line: its centre, its length and whether it stands upright.
struct TreeLineSegment {
    engine::Vec2 centre;
    float length = 0;
    bool vertical = false;
};

// The bars and joints of one bent or branched line; they are children of the
// content node, the node only points at them. Its data index is the target
// whose status gives the look, its tag that status when built.
class TreeLineNode : public engine::Node {
public:
    static TreeLineNode* create();
    TreeLineNode() = default;
    std::vector<engine::NineSliceSprite*> lines;
    std::vector<engine::Sprite*> points;
};

class BaseTreeLayer : public ScrollLayer {
public:
    static constexpr const char* kItemLayout = "new/science_new_02_1";
    static constexpr int kItemOrder = 400;
    static constexpr int kLineOrder = 396;
    static constexpr int kPointOrder = 400;
    static constexpr float kUnlockedLineWidth = 37;
    static constexpr float kLockedLineWidth = 16;
    static constexpr float kLockedPointScale = 0.42f;

    ~BaseTreeLayer() override;

    // The content height reaches down to the lowest item, then the view is laid out.
    void resize() override;
    virtual void initStraightLine(TreeLineInfo line);
    virtual void initSingleLineNode(TreeLineInfo line);
    virtual void initComplexLineNode(TreeLineInfo line);
    virtual void initComplexLineNodeFromOneToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) = 0;
    virtual void initComplexLineNodeFromManyToOne(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) = 0;
    virtual void initComplexLineNodeFromManyToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) = 0;
    // Draws the item from the stored record of the id; nothing without one.
    virtual void updateTreeItem(engine::Widget* widget, int id);
    virtual void updateTreeItem(engine::Widget* widget, TreeItemInfo& info);
    virtual void updateLines();
    virtual TreeItemStatus getTreeItemStatus(int id) = 0;
    // The bottom-left corner of an item in content-node coordinates.
    virtual engine::Vec2 getTreeItemPosition(int row, int col) = 0;

    // Clears, builds the items, then the lines, then resizes.
    void initTreeLayer();
    // Removes every widget and sprite; the two info tables stay.
    void clear();
    engine::NineSliceSprite* getUpDownLine(TreeItemStatus status, const engine::Vec2& centre, int length);
    engine::NineSliceSprite* getLeftRightLine(TreeItemStatus status, const engine::Vec2& centre, int length);
    engine::Sprite* getLinePoint(TreeItemStatus status, const engine::Vec2& point);
    // A new line node in the content under the line's key.
    TreeLineNode* addLineNode(const std::string& key);
    // The node stands for the target item: its index and its status as tag.
    TreeItemStatus markLineNode(TreeLineNode* node, int targetId);
    // The segment builder: the segments as bars and the points as joints.
    void initComplexLineNode(TreeLineNode* node, TreeItemStatus status, const std::vector<TreeLineSegment>& segments,
                             const std::vector<engine::Vec2>& points);
    void updateItems();
    static void changeLineStatus(engine::NineSliceSprite* line, TreeItemStatus status);
    static void changeLinePointStatus(engine::Sprite* point, TreeItemStatus status);
    bool isConnected(int a, int b);
    engine::Widget* getTreeItem(int id) const;
    // The stored record; the id must be present (an empty record is logged otherwise).
    TreeItemInfo& getTreeItemInfo(int id);

    const std::unordered_map<int, engine::Widget*>& getTreeItems() const { return treeItems; }
    const std::unordered_map<std::string, engine::NineSliceSprite*>& getStraightLines() const { return straightLines; }
    const std::unordered_map<std::string, TreeLineNode*>& getLineNodes() const { return lineNodes; }
    int getMaxRow() const { return maxRow; }

protected:
    BaseTreeLayer();

    void initItems();
    void initLines();
    // The centre of an item widget.
    engine::Vec2 centreOf(engine::Widget* widget) const;

    std::unordered_map<int, engine::Widget*> treeItems;
    std::unordered_map<std::string, engine::NineSliceSprite*> straightLines;
    std::unordered_map<std::string, TreeLineNode*> lineNodes;
    std::unordered_map<int, TreeItemInfo> treeItemInfos;
    std::unordered_map<std::string, TreeLineInfo> treeLineInfos;
    // The picture each item widget last asked for; settled when it was shown
    // at once (no download left waiting).
    struct ShownIcon {
        std::string name;
        bool settled = false;
    };
    std::unordered_map<const engine::Widget*, ShownIcon> shownIcons;
    float treeLeft = 0;
    float treeTop = 0;
    int maxRow = 0;
};
