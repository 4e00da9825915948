#include "View/Building/Research/BaseTreeLayer.h"

#include <algorithm>
#include <cmath>

#include "2d/NineSliceSprite.h"
#include "2d/Sprite.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "ui/Text.h"
#include "base/Log.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kLitBar = "ui_9p_21.png";
constexpr const char* kDimBar = "ui_9p_22.png";
constexpr const char* kLitDot = "science_levelup_11.png";
constexpr const char* kDimDot = "science_levelup_10.png";
constexpr float kLitWidth = 37;
constexpr float kDimWidth = 16;
constexpr float kDimDotScale = 0.42f;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(153, 153, 153);

using tree_geometry::midpoint;

engine::Rect barInsets(bool lit) { return lit ? engine::Rect(16, 16, 1, 1) : engine::Rect(8, 8, 1, 1); }

}  // namespace

TreeLineNode* TreeLineNode::create() { return engine::createAutoreleased<TreeLineNode>(); }

BaseTreeLayer::~BaseTreeLayer() = default;

engine::Widget* BaseTreeLayer::getTreeItem(int id) const {
    const auto found = treeItems.find(id);
    return found != treeItems.end() ? found->second : nullptr;
}

TreeItemInfo& BaseTreeLayer::getTreeItemInfo(int id) {
    const auto found = itemInfos.find(id);
    if (found == itemInfos.end()) ENGINE_ASSERT_LOG();
    return itemInfos[id];
}

engine::Vec2 BaseTreeLayer::centreOf(engine::Widget* widget) const {
    if (widget == nullptr) return engine::Vec2();
    // Every item shares one layout: the first item's size serves them all.
    const engine::Widget* first = treeItems.empty() ? widget : treeItems.begin()->second;
    const engine::Size size = first->getContentSize();
    return engine::Vec2(widget->getPositionX() + size.width * 0.5f, widget->getPositionY() + size.height * 0.5f);
}

void BaseTreeLayer::applyLook(engine::NineSliceSprite* bar, bool lit) {
    if (bar == nullptr) return;
    const float length = bar->getContentSize().height;
    bar->setSpriteFrame(lit ? kLitBar : kDimBar);
    bar->setCapInsets(barInsets(lit));
    bar->setPreferredSize(engine::Size(lit ? kLitWidth : kDimWidth, length));
}

void BaseTreeLayer::applyDotLook(engine::Sprite* dot, bool lit) {
    if (dot == nullptr) return;
    dot->setSpriteFrame(lit ? kLitDot : kDimDot);
    dot->setScale(lit ? 1.0f : kDimDotScale);
}

void BaseTreeLayer::initComplexLineNode(TreeLineNode* node, int status, const std::vector<TreeLineSegment>& segments,
                                        const std::vector<engine::Vec2>& joints) {
    if (node == nullptr || container == nullptr) return;
    const bool lit = status != TREE_ITEM_LOCKED;
    for (const TreeLineSegment& segment : segments) {
        engine::NineSliceSprite* bar =
            engine::NineSliceSprite::createWithSpriteFrameName(lit ? kLitBar : kDimBar, barInsets(lit));
        if (bar == nullptr) continue;
        bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        bar->setPosition(segment.centre);
        bar->setPreferredSize(engine::Size(lit ? kLitWidth : kDimWidth, segment.length));
        if (!segment.vertical) bar->setRotation(90);
        container->addChild(bar, kBarOrder);
        node->bars.push_back(bar);
    }
    for (const engine::Vec2& joint : joints) {
        engine::Sprite* dot = engine::Sprite::createWithSpriteFrameName(lit ? kLitDot : kDimDot);
        if (dot == nullptr) continue;
        dot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        dot->setPosition(joint);
        dot->setScale(lit ? 1.0f : kDimDotScale);
        container->addChild(dot, kDotOrder);
        node->dots.push_back(dot);
    }
}

void BaseTreeLayer::clear() {
    for (auto& [id, widget] : treeItems) widget->removeFromParent();
    treeItems.clear();
    for (auto* lines : {&straightLines, &lineNodes}) {
        for (auto& [key, node] : *lines) {
            for (engine::NineSliceSprite* bar : node->bars) bar->removeFromParent();
            for (engine::Sprite* dot : node->dots) dot->removeFromParent();
            node->removeFromParent();
        }
        lines->clear();
    }
    maxRow = 0;
}

void BaseTreeLayer::initTreeLayer() {
    clear();
    if (container == nullptr) return;
    for (auto& [id, info] : itemInfos) {
        engine::Widget* item = nullptr;
        addWidget(container, item, kItemLayout, getTreeItemPosition(info.row, info.column));
        if (item == nullptr) continue;
        item->setAnchorPoint(engine::Vec2(0, 0));
        item->setLocalZOrder(kItemOrder + maxRow);
        item->setVisible(true);
        item->setTouchEnabled(false);
        item->setDataIndex(id);
        maxRow = std::max(maxRow, info.row);
        game::ui::setText(item, "Label_1", info.name);
        treeItems[id] = item;
        updateTreeItem(item, info);
    }
    for (const auto& [key, line] : lineInfos) {
        if (line.isSingle() && line.isStraight()) {
            initStraightLine(line);
        } else if (line.isSingle()) {
            initSingleLineNode(line);
        } else {
            initComplexLineNode(line);
        }
    }
    resize();
}

void BaseTreeLayer::initStraightLine(const TreeLineInfo& line) {
    engine::Widget* from = getTreeItem(line.fromIds.front());
    engine::Widget* to = getTreeItem(line.toIds.front());
    if (from == nullptr || to == nullptr || container == nullptr) return;
    TreeLineNode* node = TreeLineNode::create();
    container->addChild(node);
    node->setDataIndex(line.toIds.front());
    straightLines[line.key] = node;
    const engine::Vec2 a = centreOf(from);
    const engine::Vec2 b = centreOf(to);
    const bool vertical = std::fabs(a.x - b.x) < std::fabs(a.y - b.y);
    const float length = vertical ? std::fabs(a.y - b.y) : std::fabs(a.x - b.x);
    initComplexLineNode(node, getTreeItemStatus(line.toIds.front()), {{midpoint(a, b), length, vertical}}, {});
}

void BaseTreeLayer::initSingleLineNode(const TreeLineInfo& line) {
    engine::Widget* from = getTreeItem(line.fromIds.front());
    engine::Widget* to = getTreeItem(line.toIds.front());
    if (from == nullptr || to == nullptr || container == nullptr) return;
    TreeLineNode* node = TreeLineNode::create();
    container->addChild(node);
    node->setDataIndex(line.toIds.front());
    straightLines[line.key] = node;
    // An elbow: across from the source, then down or up to the target.
    const engine::Vec2 s = centreOf(from);
    const engine::Vec2 t = centreOf(to);
    const engine::Vec2 k(t.x, s.y);
    initComplexLineNode(node, getTreeItemStatus(line.toIds.front()),
                        {{midpoint(s, k), std::fabs(s.x - k.x), false}, {midpoint(k, t), std::fabs(k.y - t.y), true}},
                        {k});
}

void BaseTreeLayer::initComplexLineNode(const TreeLineInfo& line) {
    if (line.fromIds.empty() || line.toIds.empty() || container == nullptr) return;
    TreeLineNode* node = TreeLineNode::create();
    container->addChild(node);
    node->setDataIndex(line.toIds.front());
    const int status = getTreeItemStatus(line.toIds.front());
    node->setTag(status);
    lineNodes[line.key] = node;
    if (line.fromIds.size() == 1) {
        initComplexLineNodeFromOneToMany(line, node, status);
    } else if (line.toIds.size() == 1) {
        initComplexLineNodeFromManyToOne(line, node, status);
    } else {
        initComplexLineNodeFromManyToMany(line, node, status);
    }
}

void BaseTreeLayer::resize() {
    int lowest = 0;
    for (const auto& [id, widget] : treeItems) lowest = std::min(lowest, static_cast<int>(widget->getPositionY()));
    actualHeight = viewHeight - static_cast<float>(lowest);
    ScrollLayer::resize();
}

void BaseTreeLayer::updateLines() {
    for (auto* lines : {&straightLines, &lineNodes}) {
        for (auto& [key, node] : *lines) {
            const int status = getTreeItemStatus(static_cast<int>(node->getDataIndex()));
            const bool lit = status != TREE_ITEM_LOCKED;
            if (lines == &lineNodes) node->setTag(status);
            for (engine::NineSliceSprite* bar : node->bars) applyLook(bar, lit);
            for (engine::Sprite* dot : node->dots) applyDotLook(dot, lit);
        }
    }
}

void BaseTreeLayer::updateTreeItem(engine::Widget* widget, int id) { updateTreeItem(widget, getTreeItemInfo(id)); }

void BaseTreeLayer::updateTreeItem(engine::Widget* widget, TreeItemInfo& info) {
    if (widget == nullptr) return;
    game::ui::setRawText(widget, "Label_2", std::to_string(info.currentLevel) + "/" + std::to_string(info.maxLevel));
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(widget, "ProgressBar")) {
        bar->setPercent(info.maxLevel > 0 ? static_cast<float>(info.currentLevel) * 100 / info.maxLevel : 0);
    }
    const int status = getTreeItemStatus(info.id);
    game::ui::setVisible(widget, "Image_v", status == TREE_ITEM_FULL);
    game::ui::setVisible(widget, "Image_lock", status == TREE_ITEM_LOCKED);
    game::ui::setVisible(widget, "Image_an", status == TREE_ITEM_LOCKED);
    game::ui::setImage(widget, "Image_icon", status == TREE_ITEM_LOCKED ? info.lockedIcon : info.icon);
    if (engine::Text* name = ui_get_child_text(widget, "Label_1")) {
        name->setColor(status == TREE_ITEM_LOCKED ? kGrey : kWhite);
    }
}
