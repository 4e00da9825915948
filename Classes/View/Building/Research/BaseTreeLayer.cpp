/*
 * Builds and refreshes a scrollable tree of item widgets joined by lines. initTreeLayer empties
 * the container, clones one widget per item record and then draws the lines, which need the items
 * first because their ends come from item positions and sizes. The tables hold bare pointers to
 * children of the container, so clear removes the children and empties the tables together. A line
 * carries its target's id as data index, which lets updateLines restyle it later without the line
 * record. The status always comes from the subclass through getTreeItemStatus and is asked for
 * anew on a refresh.
 */
#include "View/Building/Research/BaseTreeLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "2d/NineSliceSprite.h"
#include "2d/Sprite.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSource = "Classes/View/Building/Research/BaseTreeLayer";
constexpr const char* kUnlockedLine = "ui_9p_21.png";
constexpr const char* kLockedLine = "ui_9p_22.png";
constexpr const char* kUnlockedPoint = "science_levelup_11.png";
constexpr const char* kLockedPoint = "science_levelup_10.png";
// Starting bucket count of the tables built in the constructor. emptied uses it again, so a
// cleared table goes back to this size instead of keeping the buckets of a large tree.
constexpr std::size_t kBuckets = 10;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(153, 153, 153);

// The one test that picks between the two looks. Unlocked and Full both count as not locked, so a
// step from one to the other leaves a line's look unchanged.
bool locked(TreeItemStatus status) { return status == TreeItemStatus::Locked; }

// The insets belong to the frame chosen for the same status: the 1 by 1 centre starts 8 in for the
// locked image and 16 in for the other. Frame and insets therefore have to change together.
engine::Rect insetsOf(TreeItemStatus status) {
    return locked(status) ? engine::Rect(8, 8, 1, 1) : engine::Rect(16, 16, 1, 1);
}

float widthOf(TreeItemStatus status) {
    return locked(status) ? BaseTreeLayer::kLockedLineWidth : BaseTreeLayer::kUnlockedLineWidth;
}

// The named parts of an item: the first widget of each name, depth first
// (root included), found in one walk of its tree.
struct ItemParts {
    engine::Widget* level = nullptr;
    engine::Widget* bar = nullptr;
    engine::Widget* done = nullptr;
    engine::Widget* lock = nullptr;
    engine::Widget* cover = nullptr;
    engine::Widget* icon = nullptr;
    engine::Widget* name = nullptr;
};

// Visits a parent before its children and fills a slot only while it is null, so of two widgets
// with the same name the first one met wins. A child that is not a widget is skipped with
// everything beneath it. The widget must not be null, as its name is read at once.
void collectParts(engine::Widget* widget, ItemParts& parts) {
    const std::string& name = widget->getName();
    engine::Widget** slot = nullptr;
    if (name == "Label_2") {
        slot = &parts.level;
    } else if (name == "ProgressBar") {
        slot = &parts.bar;
    } else if (name == "Image_v") {
        slot = &parts.done;
    } else if (name == "Image_lock") {
        slot = &parts.lock;
    } else if (name == "Image_an") {
        slot = &parts.cover;
    } else if (name == "Image_icon") {
        slot = &parts.icon;
    } else if (name == "Label_1") {
        slot = &parts.name;
    }
    if (slot != nullptr && *slot == nullptr) *slot = widget;
    for (engine::Node* child : widget->getChildren()) {
        if (auto* inner = dynamic_cast<engine::Widget*>(child)) collectParts(inner, parts);
    }
}

// Logs an absent part under the caller's line number but still returns the null, so callers have
// to test the result. The log covers absence only: a part of the wrong class passes here and
// becomes null in the caller's cast.
engine::Widget* required(engine::Widget* part, int line) {
    if (part == nullptr) engine::Log::assertion(kSource, "updateTreeItem", line);
    return part;
}

template <typename Map>
void emptied(Map& map) {
    // Swapping with a fresh map, instead of calling clear, also lets go of the old bucket array.
    if (!map.empty()) Map(kBuckets).swap(map);
}

}  // namespace

// With nothrow a failed allocation gives null instead of an exception; addLineNode tests the
// result before using it.
TreeLineNode* TreeLineNode::create() { return engine::initAutoreleased(new (std::nothrow) TreeLineNode()); }

BaseTreeLayer::BaseTreeLayer()
    : treeItems(kBuckets), straightLines(kBuckets), lineNodes(kBuckets), treeItemInfos(kBuckets), treeLineInfos(kBuckets) {}

BaseTreeLayer::~BaseTreeLayer() = default;

engine::Widget* BaseTreeLayer::getTreeItem(int id) const {
    const auto found = treeItems.find(id);
    return found != treeItems.end() ? found->second : nullptr;
}

TreeItemInfo& BaseTreeLayer::getTreeItemInfo(int id) {
    if (treeItemInfos.count(id) == 0) ENGINE_ASSERT_LOG();
    // For an unknown id operator[] inserts a default record, so the reference is valid but the
    // lookup has changed treeItemInfos, and the next initItems would see the extra record.
    return treeItemInfos[id];
}

// Position plus half the size is the centre only because initItems anchors items at their
// bottom-left corner. An item at (100, 200) sized 80 by 60 gives (140, 230).
engine::Vec2 BaseTreeLayer::centreOf(engine::Widget* widget) const {
    if (widget == nullptr) return engine::Vec2();
    const engine::Size size = widget->getContentSize();
    return engine::Vec2(widget->getPositionX() + size.width * 0.5f, widget->getPositionY() + size.height * 0.5f);
}

// Looks at the two statuses only, not at whether a line really joins a and b.
bool BaseTreeLayer::isConnected(int a, int b) {
    return !locked(getTreeItemStatus(a)) && !locked(getTreeItemStatus(b));
}

// The length becomes the height, while the width follows from the status: 16 when locked, 37
// otherwise. The bar's order of 396 lies below the items, which start at 400, so a bar drawn from
// centre to centre shows only in the gap between them. Null comes back without a container or when
// the sprite can't be made.
engine::NineSliceSprite* BaseTreeLayer::getUpDownLine(TreeItemStatus status, const engine::Vec2& centre, int length) {
    if (container == nullptr) return nullptr;
    engine::NineSliceSprite* line =
        engine::NineSliceSprite::createWithSpriteFrameName(locked(status) ? kLockedLine : kUnlockedLine, insetsOf(status));
    if (line == nullptr) return nullptr;
    line->setPreferredSize(engine::Size(widthOf(status), static_cast<float>(length)));
    container->addChild(line, kLineOrder);
    line->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    line->setPosition(centre);
    line->setVisible(true);
    return line;
}

engine::NineSliceSprite* BaseTreeLayer::getLeftRightLine(TreeItemStatus status, const engine::Vec2& centre, int length) {
    engine::NineSliceSprite* line = getUpDownLine(status, centre, length);
    // The bar is built upright and turned about its centred anchor, so its content height is still
    // the length. changeLineStatus relies on this to treat both directions alike.
    if (line != nullptr) line->setRotation(90);
    return line;
}

engine::Sprite* BaseTreeLayer::getLinePoint(TreeItemStatus status, const engine::Vec2& point) {
    if (container == nullptr) return nullptr;
    engine::Sprite* joint = engine::Sprite::createWithSpriteFrameName(locked(status) ? kLockedPoint : kUnlockedPoint);
    if (joint == nullptr) return nullptr;
    // The locked joint is shrunk to 0.42 and the other shown at full size, so a change of status
    // has to set the scale as well as the frame.
    joint->setScale(locked(status) ? kLockedPointScale : 1.0f);
    container->addChild(joint, kPointOrder);
    joint->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    joint->setPosition(point);
    joint->setVisible(true);
    return joint;
}

void BaseTreeLayer::changeLineStatus(engine::NineSliceSprite* line, TreeItemStatus status) {
    if (line == nullptr) return;
    // Taken before the frame is swapped, so the length survives even if the new frame brings its
    // own size. Only the thickness changes with the status.
    const float length = line->getContentSize().height;
    line->setSpriteFrame(locked(status) ? kLockedLine : kUnlockedLine);
    line->setCapInsets(insetsOf(status));
    line->setPreferredSize(engine::Size(widthOf(status), length));
}

void BaseTreeLayer::changeLinePointStatus(engine::Sprite* point, TreeItemStatus status) {
    if (point == nullptr) return;
    point->setSpriteFrame(locked(status) ? kLockedPoint : kUnlockedPoint);
    point->setScale(locked(status) ? kLockedPointScale : 1.0f);
}

// Lengths are cut to whole units, so 57.9 is drawn as 57. A bar or joint that could not be made is
// left out, which keeps null out of the node's lists; clear calls through those pointers without
// testing them.
void BaseTreeLayer::initComplexLineNode(TreeLineNode* node, TreeItemStatus status,
                                        const std::vector<TreeLineSegment>& segments,
                                        const std::vector<engine::Vec2>& points) {
    if (node == nullptr) return;
    for (const TreeLineSegment& segment : segments) {
        const int length = static_cast<int>(segment.length);
        engine::NineSliceSprite* line = segment.vertical ? getUpDownLine(status, segment.centre, length)
                                                         : getLeftRightLine(status, segment.centre, length);
        if (line != nullptr) node->lines.push_back(line);
    }
    for (const engine::Vec2& point : points) {
        if (engine::Sprite* joint = getLinePoint(status, point)) node->points.push_back(joint);
    }
}

// The children are removed while the table pointers still lead to them, and each table is emptied
// right after its loop. On a tree that is already empty the loops find nothing to do.
void BaseTreeLayer::clear() {
    recycleWidgetPool();
    for (auto& [id, widget] : treeItems) widget->removeFromParent();
    emptied(treeItems);
    // The keys are widget addresses. An entry that outlived its widget could match a new widget at
    // the same address and keep its icon from being requested.
    shownIcons.clear();
    for (auto& [key, line] : straightLines) line->removeFromParent();
    emptied(straightLines);
    // Bars and joints are siblings of the line node, not its children, so removing the node alone
    // would leave them on screen.
    for (auto& [key, node] : lineNodes) {
        for (engine::NineSliceSprite* line : node->lines) line->removeFromParent();
        for (engine::Sprite* point : node->points) point->removeFromParent();
        node->removeFromParent();
    }
    emptied(lineNodes);
}

// The order matters. The line builders skip a key that is already in their table, so without clear
// the old lines would stay; resize comes last because it measures the items just placed.
void BaseTreeLayer::initTreeLayer() {
    clear();
    initItems();
    initLines();
    resize();
}

void BaseTreeLayer::initItems() {
    maxRow = 0;
    if (container == nullptr) return;
    // The item layout is read once per build; every item is a copy of it.
    engine::Widget* itemTemplate = treeItemInfos.empty() ? nullptr : readWidget(kItemLayout);
    for (auto& [id, info] : treeItemInfos) {
        engine::Widget* item = itemTemplate != nullptr ? itemTemplate->clone() : nullptr;
        // A record without a widget is passed over. Straight lines and single bends that touch it
        // are skipped later, because getTreeItem then returns null.
        if (item == nullptr) continue;
        initWidget(item, engine::Vec2(0, 0));
        container->addChild(item);
        // Registered before updateTreeItem runs below, which compares the table entry with the
        // widget to decide whether the icon request may be remembered.
        treeItems[id] = item;
        item->setAnchorPoint(engine::Vec2(0, 0));
        item->setPosition(getTreeItemPosition(info.row, info.col));
        item->setLocalZOrder(kItemOrder + maxRow);
        item->setVisible(true);
        item->setEnabled(false);
        item->setTouchEnabled(false);
        // updateItems reads the id back from here to find the item's record.
        item->setDataIndex(id);
        maxRow = std::max(maxRow, info.row);
        if (engine::Text* name = ui_get_child_text(item, "Label_1")) {
            name->setVisible(true);
            game::ui::setTextIfDiffers(name, game::ui::getText(info.name));
        } else {
            engine::Log::assertion(kSource, __func__, __LINE__);
        }
        updateTreeItem(item, info);
    }
}

// Sends each record to exactly one builder. The builders repeat the test on entry, so a direct
// call with the wrong kind of line does nothing. The table has no fixed order, so no line may rely
// on another having been drawn before it.
void BaseTreeLayer::initLines() {
    for (const auto& [key, line] : treeLineInfos) {
        if (line.isStraight()) {
            initStraightLine(line);
        } else if (line.isSingle()) {
            initSingleLineNode(line);
        } else {
            initComplexLineNode(line);
        }
    }
}

void BaseTreeLayer::initStraightLine(TreeLineInfo line) {
    if (!line.isStraight() || straightLines.count(line.key) != 0) return;
    const int sourceId = line.fromIds.front();
    const int targetId = line.toIds.front();
    engine::Widget* source = getTreeItem(sourceId);
    engine::Widget* target = getTreeItem(targetId);
    if (source == nullptr || target == nullptr) return;
    // The look follows the target alone; the source's status plays no part.
    const TreeItemStatus status = getTreeItemStatus(targetId);
    const engine::Size size = source->getContentSize();
    const engine::Vec2 a = source->getPosition();
    const engine::Vec2 b = target->getPosition();
    // Half of the source's size is added for both ends, which fits because all items are clones of
    // one template. Items of 100 by 80 at (0, 0) and (0, -200) give the centre (50, -60) and a
    // length of 200.
    const engine::Vec2 centre((a.x + b.x) / 2 + size.width / 2, (a.y + b.y) / 2 + size.height / 2);
    engine::NineSliceSprite* sprite =
        line.isUpDownStraight() ? getUpDownLine(status, centre, static_cast<int>(std::fabs(a.y - b.y)))
                                : getLeftRightLine(status, centre, static_cast<int>(std::fabs(a.x - b.x)));
    if (sprite == nullptr) return;
    // updateLines finds the status again through this index. The tag keeps the status at build
    // time and is not touched by later updates, so it can differ from the present look.
    sprite->setDataIndex(targetId);
    sprite->setTag(static_cast<int>(status));
    straightLines[line.key] = sprite;
}

void BaseTreeLayer::initSingleLineNode(TreeLineInfo line) {
    if (line.isStraight() || !line.isSingle() || lineNodes.count(line.key) != 0 || container == nullptr) return;
    const int sourceId = line.fromIds.front();
    const int targetId = line.toIds.front();
    // Tested ahead of the operator[] lookups below, which would otherwise add empty records for
    // unknown ids.
    if (treeItemInfos.count(sourceId) == 0 || treeItemInfos.count(targetId) == 0) return;
    engine::Widget* source = getTreeItem(sourceId);
    engine::Widget* target = getTreeItem(targetId);
    if (source == nullptr || target == nullptr) return;
    const engine::Size size = source->getContentSize();
    const engine::Vec2 p1 = tree_geometry::offset(source->getPosition(), 0.5f * size.width, 0.5f * size.height);
    // The bend comes down beside the target's centre, on the side it came from.
    const float side = treeItemInfos[sourceId].col < treeItemInfos[targetId].col ? 0.75f : 0.25f;
    const engine::Vec2 p2 = tree_geometry::offset(target->getPosition(), side * size.width, 0.5f * size.height);
    // The corner takes its x from the target end and its y from the source, so the first bar lies
    // level and the second stands upright. With p1 (50, 50) and p2 (250, -250) the corner is (250,
    // 50) and the bars are 200 and 300 long.
    const engine::Vec2 corner(p2.x, p1.y);
    TreeLineNode* node = addLineNode(line.key);
    if (node == nullptr) return;
    const TreeItemStatus status = markLineNode(node, targetId);
    using tree_geometry::midpoint;
    initComplexLineNode(node, status,
                        {{midpoint(p1, corner), std::fabs(p1.x - corner.x), false},
                         {midpoint(corner, p2), std::fabs(corner.y - p2.y), true}},
                        {corner});
}

// An entry already under the key would be overwritten while its node stayed in the container, so
// both builders look the key up before calling.
TreeLineNode* BaseTreeLayer::addLineNode(const std::string& key) {
    TreeLineNode* node = container != nullptr ? TreeLineNode::create() : nullptr;
    if (node == nullptr) return nullptr;
    container->addChild(node);
    lineNodes[key] = node;
    return node;
}

// Returns the same status it tags, so the caller draws the parts with the value stored on the
// node. The node must not be null.
TreeItemStatus BaseTreeLayer::markLineNode(TreeLineNode* node, int targetId) {
    const TreeItemStatus status = getTreeItemStatus(targetId);
    node->setDataIndex(targetId);
    node->setTag(static_cast<int>(status));
    return status;
}

void BaseTreeLayer::initComplexLineNode(TreeLineInfo line) {
    if (line.isStraight() || line.isSingle() || lineNodes.count(line.key) != 0 || container == nullptr) return;
    TreeLineNode* node = addLineNode(line.key);
    if (node == nullptr) return;
    if (line.toIds.empty() || line.fromIds.empty()) return;
    // A branched line has one look for all its parts, that of the first target; the other targets'
    // statuses are not asked for.
    const TreeItemStatus status = markLineNode(node, line.toIds.front());
    // Chosen by the number of ends: 1 source and 3 targets go to OneToMany, 2 sources and 1 target
    // to ManyToOne, 2 and 2 to ManyToMany.
    if (line.fromIds.size() == 1) {
        initComplexLineNodeFromOneToMany(line, node, status);
    } else if (line.toIds.size() == 1) {
        initComplexLineNodeFromManyToOne(line, node, status);
    } else {
        initComplexLineNodeFromManyToMany(line, node, status);
    }
}

// Items further down have smaller y, and lowest starts at 0, so the content is never shorter than
// the view. With a view of 800 and the lowest item at -350 the height becomes 1150. It has to be
// set before the base class lays out the view.
void BaseTreeLayer::resize() {
    int lowest = 0;
    for (const auto& [id, widget] : treeItems) {
        if (widget->getPositionY() < static_cast<float>(lowest)) lowest = static_cast<int>(widget->getPositionY());
    }
    actualHeight = viewHeight - static_cast<float>(lowest);
    ScrollLayer::resize();
}

void BaseTreeLayer::updateItems() {
    // Goes through the overload that takes an id, so a widget whose record has gone keeps its last
    // look.
    for (auto& [id, widget] : treeItems) updateTreeItem(widget, static_cast<int>(widget->getDataIndex()));
}

// Changes looks only: nothing is moved, added or removed, so new records or positions need
// initTreeLayer. A line node's status is asked for once and shared by all its bars and joints.
void BaseTreeLayer::updateLines() {
    for (auto& [key, line] : straightLines) {
        changeLineStatus(line, getTreeItemStatus(static_cast<int>(line->getDataIndex())));
    }
    for (auto& [key, node] : lineNodes) {
        const TreeItemStatus status = getTreeItemStatus(static_cast<int>(node->getDataIndex()));
        for (engine::NineSliceSprite* line : node->lines) changeLineStatus(line, status);
        for (engine::Sprite* point : node->points) changeLinePointStatus(point, status);
    }
}

void BaseTreeLayer::updateTreeItem(engine::Widget* widget, int id) {
    if (widget == nullptr) return;
    const auto found = treeItemInfos.find(id);
    if (found == treeItemInfos.end()) return;
    updateTreeItem(widget, found->second);
}

// Also works for a widget that is not in the tree, since all it shows comes from info. A missing
// part is logged and skipped while the others are still filled.
void BaseTreeLayer::updateTreeItem(engine::Widget* widget, TreeItemInfo& info) {
    if (widget == nullptr) return;
    ItemParts parts;
    collectParts(widget, parts);
    if (auto* level = dynamic_cast<engine::Text*>(required(parts.level, __LINE__))) {
        level->setVisible(true);
        game::ui::setTextIfDiffers(level, std::to_string(info.level) + "/" + std::to_string(info.maxLevel));
    }
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(required(parts.bar, __LINE__))) {
        bar->setVisible(true);
        // The 100.0 makes this a floating-point division, so level 3 of 8 gives 37.5. A maximum of
        // zero shows an empty bar instead of dividing by zero.
        bar->setPercent(info.maxLevel != 0 ? static_cast<float>(info.level * 100.0 / info.maxLevel) : 0.0f);
    }
    const TreeItemStatus status = getTreeItemStatus(info.id);
    if (engine::Widget* done = required(parts.done, __LINE__)) done->setVisible(status == TreeItemStatus::Full);
    if (engine::Widget* lock = required(parts.lock, __LINE__)) lock->setVisible(locked(status));
    if (engine::Widget* cover = required(parts.cover, __LINE__)) cover->setVisible(locked(status));
    if (engine::Widget* view = required(parts.icon, __LINE__)) {
        const std::string& icon = locked(status) ? info.lockedIcon : info.icon;
        // An item of this tree asks for its picture again only when the name
        // changed or the last request ended without it (a failed download).
        const bool ours = getTreeItem(info.id) == widget;
        const auto shown = ours ? shownIcons.find(widget) : shownIcons.end();
        // While a download runs, its child node is found by tag, so repeated refreshes do not
        // start a second request for the same picture.
        const bool current = shown != shownIcons.end() && shown->second.name == icon &&
                             (shown->second.settled || view->getChildByTag(ImageDownloaderNode::kTag) != nullptr);
        if (!current) {
            game::ui::setImage(widget, "Image_icon", icon);
            if (ours) shownIcons[widget] = {icon, view->getChildByTag(ImageDownloaderNode::kTag) == nullptr};
        }
    }
    if (auto* name = dynamic_cast<engine::Text*>(required(parts.name, __LINE__))) {
        name->setVisible(true);
        // Set for both cases, as the same widget is refreshed when its item stops being locked.
        name->setColor(locked(status) ? kGrey : kWhite);
    }
}
