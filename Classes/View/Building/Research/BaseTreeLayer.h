#pragma once
// The base of the trees of items joined by lines (the lord skill tree, the
// research tree): a scroll area whose container holds one item widget per
// record at the subclass's grid position, and the lines between items drawn
// as bars and joint dots in the look of their target's state (lit unless
// locked). Straight lines and single elbows are drawn here; branched lines
// go to the subclass as segments and joints, which initComplexLineNode
// draws. updateLines gives every line its target's present look again.
//
// A subclass fills itemInfos and lineInfos, then calls initTreeLayer.
// GL thread only.

#include <map>
#include <string>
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
}  // namespace tree_geometry

// One item of a tree.
struct TreeItemInfo {
    int id = 0;
    std::string name;        // language key
    std::string lockedIcon;  // image while locked
    std::string icon;        // image once open
    int currentLevel = 0;
    int maxLevel = 0;
    int row = 0;  // from 1
    int column = 0;  // from 1
};

// The state of an item, which also gives the look of the lines to it.
enum TreeItemStatus : int {
    TREE_ITEM_LOCKED = 0,  // its requirements are not met
    TREE_ITEM_OPEN = 1,    // it can be raised
    TREE_ITEM_FULL = 2,    // at its maximum level
};

// One bar of a branched line: its centre, its length and whether it stands.
struct TreeLineSegment {
    engine::Vec2 centre;
    float length = 0;
    bool vertical = false;
};

// The bars and joint dots of one line.
class TreeLineNode : public engine::Node {
public:
    static TreeLineNode* create();
    TreeLineNode() = default;
    std::vector<engine::NineSliceSprite*> bars;
    std::vector<engine::Sprite*> dots;
};

class BaseTreeLayer : public ScrollLayer {
public:
    static constexpr const char* kItemLayout = "new/science_new_02_1";
    static constexpr int kItemOrder = 400;
    static constexpr int kBarOrder = 399;
    static constexpr int kDotOrder = 400;

    ~BaseTreeLayer() override;

    // Fits the content height to the lowest item, then lays the container out.
    void resize() override;
    virtual void initStraightLine(const TreeLineInfo& line);
    virtual void initSingleLineNode(const TreeLineInfo& line);
    virtual void initComplexLineNode(const TreeLineInfo& line);
    virtual void initComplexLineNodeFromOneToMany(const TreeLineInfo& line, TreeLineNode* node, int status) = 0;
    virtual void initComplexLineNodeFromManyToOne(const TreeLineInfo& line, TreeLineNode* node, int status) = 0;
    virtual void initComplexLineNodeFromManyToMany(const TreeLineInfo& line, TreeLineNode* node, int status) = 0;
    // Draws the item's widget from the stored record of the id.
    virtual void updateTreeItem(engine::Widget* widget, int id);
    virtual void updateTreeItem(engine::Widget* widget, TreeItemInfo& info);
    virtual void updateLines();
    virtual int getTreeItemStatus(int id) = 0;
    virtual engine::Vec2 getTreeItemPosition(int row, int column) = 0;

    engine::Widget* getTreeItem(int id) const;
    // The stored record; the id must exist (an empty record is logged otherwise).
    TreeItemInfo& getTreeItemInfo(int id);
    // Adds the segments as bars and the joints as dots to the node, in the state's look.
    void initComplexLineNode(TreeLineNode* node, int status, const std::vector<TreeLineSegment>& segments,
                             const std::vector<engine::Vec2>& joints);
    // Clears, places the items, draws the lines and resizes.
    void initTreeLayer();
    void clear();

    const std::map<int, engine::Widget*>& getTreeItems() const { return treeItems; }
    const std::map<std::string, TreeLineNode*>& getLineNodes() const { return lineNodes; }
    float getTreeLeft() const { return treeLeft; }
    float getTreeTop() const { return treeTop; }

protected:
    BaseTreeLayer() = default;

    // The centre of an item widget.
    engine::Vec2 centreOf(engine::Widget* widget) const;
    static void applyLook(engine::NineSliceSprite* bar, bool lit);
    static void applyDotLook(engine::Sprite* dot, bool lit);

    std::map<int, engine::Widget*> treeItems;
    std::map<std::string, TreeLineNode*> straightLines;  // single lines: a straight bar or an elbow
    std::map<std::string, TreeLineNode*> lineNodes;
    std::map<int, TreeItemInfo> itemInfos;
    std::map<std::string, TreeLineInfo> lineInfos;
    float treeLeft = 0;
    float treeTop = 0;
    int maxRow = 0;
};
