/*
 * Fills the base tree with one category's technologies and their connecting lines, draws the lines
 * that bend or branch, and runs the window that opens when an item is clicked.
 * updateResearchTree() gathers item and line records from the config tables, fixes the top of the
 * tree and only then lets the base build the widgets, since item positions depend on those
 * records. Item status is worked out afresh from the user's data at each request and drives both
 * line colours and the window. While the window is visible it takes every touch, and technology
 * and resource notices redraw or close it.
 */
#include "View/Building/Research/BuildingResearchTreeLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Science/ScienceConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/BuildingController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kSource = "Classes/View/Building/Research/BuildingResearchTreeLayer";
constexpr float kTreeLeft = 30;
constexpr float kDetourGap = 30;
// The window sits one step above the mask and both are children of this layer, so the mask covers
// the tree but not the window.
constexpr int kWindowZ = 9999;
constexpr int kMaskZ = 9998;
constexpr int kSpecialLineZ = 396;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(153, 153, 153);

using tree_geometry::midpoint;

// A technology the user has no data for counts as level 0.
int levelOf(int techId) {
    const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(techId);
    return tech != nullptr ? tech->getLevel() : 0;
}

// A missing widget is logged under the caller's function and line and comes back as null, so
// callers must test the result before using it.
engine::Widget* required(engine::Widget* root, const std::string& name, const char* function, int line) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) engine::Log::assertion(kSource, function, line);
    return widget;
}

void setShown(engine::Widget* root, const char* name, bool shown, const char* function, int line) {
    if (engine::Widget* widget = required(root, name, function, line)) widget->setVisible(shown);
}

// The function name in the log is fixed, so this helper is meant for initTechWindow() alone. The
// title is written only when it differs from the text already there.
void setTitle(engine::Widget* root, const char* name, const char* key, int line) {
    auto* button = dynamic_cast<engine::Button*>(required(root, name, "initTechWindow", line));
    if (button == nullptr) return;
    button->setVisible(true);
    if (button->getTitleRenderer() == nullptr) {
        engine::Log::assertion(kSource, "initTechWindow", line);
        return;
    }
    const std::string text = game::ui::getText(key);
    if (button->getTitleText() != text) button->setTitleText(text);
}

// A value of the effect column as a number; 0 for an empty or unreadable text.
float valueOf(const ScienceConfig* config) {
    if (config == nullptr) return 0;
    return static_cast<float>(std::atof(config->getPara2().c_str()));
}

// Grid points keep the row in x and the column in y, the reverse of screen coordinates;
// initSpecialLineWidget() reads them the same way. Two equal points count as the same row and
// never as the same column. The comparison is exact, which suits whole grid numbers.
bool sameRow(const engine::Vec2& a, const engine::Vec2& b) { return a.x == b.x; }
bool sameColumn(const engine::Vec2& a, const engine::Vec2& b) { return a.y == b.y && a.x != b.x; }

}  // namespace

BuildingResearchTreeLayer* BuildingResearchTreeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingResearchTreeLayer());
}

BuildingResearchTreeLayer::~BuildingResearchTreeLayer() {
    // The observer added in init() captures this, so it must be gone before the object is.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool BuildingResearchTreeLayer::init() {
    if (!BaseTreeLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    actualHeight = viewHeight;
    treeLeft = kTreeLeft;
    // A first value for the tree's top; updateResearchTree() lowers it by the tip's height when
    // the tip widget exists.
    treeTop = viewHeight - topBorder - bottomBorder - kFirstRowDrop;
    if (container != nullptr) addTipWidget(container, &widgetPool, tipWidget, engine::Vec2(0, 0), "142404");
    maskLayer = screen_parts::addMask(this, engine::Size(viewWidth, viewHeight), kMaskZ);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onResourceUpdated(o); }, UI_RESOURCE_UPDATED);
    scheduleUpdate();
    return true;
}

void BuildingResearchTreeLayer::update(float /*elapsed*/) {}

BuildingResearchLayer* BuildingResearchTreeLayer::getResearchLayer() const {
    return dynamic_cast<BuildingResearchLayer*>(getParent());
}

bool BuildingResearchTreeLayer::isWindowShowing() { return techWindow != nullptr && techWindow->isVisible(); }

// Nothing is cleared first, and emplace keeps a record already stored under the same key, so one
// layer should be filled for one category. The level copied into a record here may age;
// updateTreeItem() renews it before an item is drawn.
void BuildingResearchTreeLayer::updateResearchTree(int category, const ScienceDesc* focus) {
    focusScience = focus;
    ConfigManager* tables = ConfigManager::getInstance();
    for (const auto& [key, desc] : tables->getScienceDescs()) {
        if (desc == nullptr || desc->getTab() != category) continue;
        ScienceConfig* config = tables->getScienceConfig(desc->getId());
        if (config == nullptr) continue;
        treeItemInfos.emplace(desc->getId(), TreeItemInfo(desc->getId(), desc->getName(), desc->getIcon(),
                                                          desc->getIcon(), levelOf(desc->getId()),
                                                          config->getMaxLevel(), desc->getX(), desc->getY()));
        for (const TreeLineInfo& line : desc->getLines()) {
            if (line.fromIds.empty() || line.toIds.empty()) continue;
            // Only the first source decides whether a line belongs to this category. Targets are
            // not checked here, so the line builders test that each target has an item.
            const ScienceDesc* source = tables->getScienceDesc(line.fromIds.front());
            if (source == nullptr || source->getTab() != category) continue;
            treeLineInfos.emplace(line.key, line);
        }
    }
    // The tip takes the top of the free area and the first row starts below it. With 900 units
    // between the borders and a tip 60 high, the tip stands at 840 and treeTop becomes 840 less
    // kFirstRowDrop. This has to precede initTreeLayer(), because getTreeItemPosition() measures
    // from treeTop.
    if (tipWidget != nullptr) {
        tipWidget->setPositionY(viewHeight - topBorder - bottomBorder - tipWidget->getContentSize().height);
        treeTop = tipWidget->getPositionY() - kFirstRowDrop;
    }
    initTreeLayer();
}

// The prerequisites are tested before the level, so a technology at its top level still reads as
// Locked when a required technology or building is not met. A technology without a config is
// Locked too. With requirements met and a maximum of 10, level 9 gives Unlocked and level 10 gives
// Full.
TreeItemStatus BuildingResearchTreeLayer::getTreeItemStatus(int id) {
    ScienceConfig* config = ConfigManager::getInstance()->getScienceConfig(id);
    if (config == nullptr || !config->isPreTechsValid() || !config->isPreBuildingsValid()) {
        return TreeItemStatus::Locked;
    }
    const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(id);
    if (tech != nullptr && tech->getLevel() >= config->getMaxLevel()) return TreeItemStatus::Full;
    return TreeItemStatus::Unlocked;
}

// Rows and columns count from 1, and rows go down the screen as y falls: row 3, column 2 lies one
// column width right of treeLeft and two row heights below treeTop. If an item in an earlier row
// starts its first line with a direction past the straight ones, the row drops by a further
// kSpecialRowShift to make room. That drop is applied once, however many such items there are, and
// it needs treeItemInfos to be complete beforehand.
engine::Vec2 BuildingResearchTreeLayer::getTreeItemPosition(int row, int col) {
    int shift = 0;
    for (const auto& [id, info] : treeItemInfos) {
        if (info.row >= row) continue;
        const ScienceDesc* desc = ConfigManager::getInstance()->getScienceDesc(id);
        if (desc == nullptr || desc->getLines().empty()) continue;
        const TreeLineInfo& line = desc->getLines().front();
        if (!line.directions.empty() && line.directions.front() > TreeLineDirection::DIRECTION_LAST_STRAIGHT) {
            shift = 1;
            break;
        }
    }
    return engine::Vec2(treeLeft + static_cast<float>(col - 1) * kColumnWidth,
                        treeTop - static_cast<float>(row - 1) * kRowHeight - static_cast<float>(shift) * kSpecialRowShift);
}

void BuildingResearchTreeLayer::updateTreeItem(engine::Widget* widget, TreeItemInfo& info) {
    // The record's level dates from when the tree was filled, so it is read again before the base
    // draws from it.
    info.level = levelOf(info.id);
    BaseTreeLayer::updateTreeItem(widget, info);
}

// Appends to the two lists, so a caller can collect several targets in one node. A segment is its
// midpoint, its length cut to a whole number and a flag that is true for vertical; the points are
// the corners. A code other than 0, 3 or 4 adds nothing.
void BuildingResearchTreeLayer::bentSegments(int code, const engine::Vec2& s, const engine::Vec2& t, float h,
                                             std::vector<TreeLineSegment>* segments,
                                             std::vector<engine::Vec2>* points) const {
    if (code == 0) {
        // Around the row between: to above the target's top edge, across, then in.
        const float yb = static_cast<float>(static_cast<double>(t.y) + 0.5 * h + kDetourGap);
        // With s at (100, 500), t at (300, 200) and h of 100, yb is 200 + 50 + 30 = 280. The path
        // then runs 220 down to (100, 280), 200 across to (300, 280) and 80 down into the target's
        // centre.
        const engine::Vec2 d(s.x, yb);
        const engine::Vec2 c(t.x, yb);
        segments->push_back({midpoint(s, d), static_cast<float>(static_cast<int>(std::fabs(s.y - d.y))), true});
        segments->push_back({midpoint(d, c), static_cast<float>(static_cast<int>(std::fabs(d.x - c.x))), false});
        segments->push_back({midpoint(c, t), static_cast<float>(static_cast<int>(std::fabs(c.y - t.y))), true});
        points->push_back(d);
        points->push_back(c);
    } else if (code == 3 || code == 4) {
        // One corner, level with the source and in line with the target: from (100, 500) to (300,
        // 200) it lies at (300, 500), giving 200 across and 300 down.
        const engine::Vec2 u(t.x, s.y);
        segments->push_back({midpoint(s, u), static_cast<float>(static_cast<int>(std::fabs(s.x - u.x))), false});
        segments->push_back({midpoint(u, t), static_cast<float>(static_cast<int>(std::fabs(u.y - t.y))), true});
        points->push_back(u);
    }
}

// Takes on only single lines that bend; straight ones, lines with several ends and lines that
// already have a node are left alone. The node is added after both items are found, so a line with
// a missing end leaves no empty node behind.
void BuildingResearchTreeLayer::initSingleLineNode(TreeLineInfo line) {
    if (line.isStraight() || !line.isSingle() || line.directions.empty() || lineNodes.count(line.key) != 0 ||
        container == nullptr) {
        return;
    }
    const int sourceId = line.fromIds.front();
    const int targetId = line.toIds.front();
    if (treeItemInfos.count(sourceId) == 0 || treeItemInfos.count(targetId) == 0) return;
    engine::Widget* source = getTreeItem(sourceId);
    engine::Widget* target = getTreeItem(targetId);
    if (source == nullptr || target == nullptr) return;
    const float h = source->getContentSize().height;
    const engine::Vec2 s = centreOf(source);
    // Half the source's size is added to the target's position, which gives the target's middle
    // only while all items share one size.
    const engine::Vec2 t = tree_geometry::offset(target->getPosition(), 0.5f * source->getContentSize().width, 0.5f * source->getContentSize().height);
    TreeLineNode* node = addLineNode(line.key);
    if (node == nullptr) return;
    const TreeItemStatus status = markLineNode(node, targetId);
    std::vector<TreeLineSegment> segments;
    std::vector<engine::Vec2> points;
    bentSegments(static_cast<int>(line.directions.front()), s, t, h, &segments, &points);
    initComplexLineNode(node, status, segments, points);
}

// Collects the segments towards every target and draws them as one node, so the whole fan shows
// the single status passed in. A target without an item is skipped and the others are still drawn.
void BuildingResearchTreeLayer::initComplexLineNodeFromOneToMany(TreeLineInfo line, TreeLineNode* node,
                                                                 TreeItemStatus status) {
    if (line.fromIds.empty() || line.fromPoints.empty()) return;
    const int sourceId = line.fromIds.front();
    engine::Widget* source = getTreeItem(sourceId);
    if (source == nullptr || treeItemInfos.count(sourceId) == 0) return;
    const engine::Vec2 grid = line.fromPoints.front();
    const engine::Size size = source->getContentSize();
    const engine::Vec2 s = centreOf(source);
    std::vector<TreeLineSegment> segments;
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i < line.toIds.size(); ++i) {
        const int targetId = line.toIds[i];
        engine::Widget* target = getTreeItem(targetId);
        if (target == nullptr || treeItemInfos.count(targetId) == 0) continue;
        const engine::Vec2 t = tree_geometry::offset(target->getPosition(), 0.5f * size.width, 0.5f * size.height);
        // Directions and target points are matched to the targets by index and may be shorter than
        // the target list. A missing direction becomes -1, which draws nothing.
        const int code = i < line.directions.size() ? static_cast<int>(line.directions[i]) : -1;
        const bool hasPoint = i < line.toPoints.size();
        const engine::Vec2 to = hasPoint ? line.toPoints[i] : engine::Vec2();
        // A straight code counts only if the grid points really share a row or a column; otherwise
        // the target falls through to the bent shapes below.
        if (code >= 0 && code <= TreeLineDirection::DIRECTION_LAST_STRAIGHT && hasPoint && sameRow(grid, to)) {
            segments.push_back({midpoint(s, t), std::fabs(s.x - t.x), false});
        } else if (code >= 0 && code <= TreeLineDirection::DIRECTION_LAST_STRAIGHT && hasPoint && sameColumn(grid, to)) {
            segments.push_back({midpoint(s, t), std::fabs(s.y - t.y), true});
        } else if (code == 5 || code == 6 || code == 7) {
            // These codes add no segments and use the ready-made special widget instead. The
            // source id must be stored in it before the update, which finds the technology and its
            // three targets through that id.
            initSpecialLineWidget(grid);
            if (specialLineWidget != nullptr) specialLineWidget->setDataIndex(sourceId);
            updateSpecialLineWidget();
        } else {
            bentSegments(code, s, t, size.height, &segments, &points);
        }
    }
    initComplexLineNode(node, status, segments, points);
}

void BuildingResearchTreeLayer::initComplexLineNodeFromManyToOne(TreeLineInfo /*line*/, TreeLineNode* /*node*/,
                                                                 TreeItemStatus /*status*/) {}

void BuildingResearchTreeLayer::initComplexLineNodeFromManyToMany(TreeLineInfo /*line*/, TreeLineNode* /*node*/,
                                                                  TreeItemStatus /*status*/) {}

// There is one special widget for the whole tree, placed by the first source that asks for it;
// later calls change nothing. It starts at the left edge, so only the row matters: for a row at y
// 600 it stands at 600 - 132 + 6 = 474.
void BuildingResearchTreeLayer::initSpecialLineWidget(const engine::Vec2& gridPoint) {
    if (specialLineWidget != nullptr || container == nullptr) return;
    addPoolWidget(container, &widgetPool, specialLineWidget, kSpecialLineLayout, engine::Vec2(0, 0));
    if (specialLineWidget == nullptr) return;
    const engine::Vec2 p = getTreeItemPosition(static_cast<int>(gridPoint.x), static_cast<int>(gridPoint.y));
    specialLineWidget->setAnchorPoint(engine::Vec2(0, 0));
    specialLineWidget->setPosition(engine::Vec2(0, p.y - 132 + 6));
    specialLineWidget->setLocalZOrder(kSpecialLineZ);
}

// Each line and point has a locked and an unlocked picture, and one of the two is shown according
// to the first line's three targets. A line with another number of targets leaves the widget as it
// is.
void BuildingResearchTreeLayer::updateSpecialLineWidget() {
    if (specialLineWidget == nullptr) return;
    const ScienceDesc* desc =
        ConfigManager::getInstance()->getScienceDesc(static_cast<int>(specialLineWidget->getDataIndex()));
    if (desc == nullptr || desc->getLines().empty()) return;
    const TreeLineInfo& line = desc->getLines().front();
    if (line.toIds.size() != 3) return;
    const bool l1 = getTreeItemStatus(line.toIds[0]) == TreeItemStatus::Locked;
    const bool l2 = getTreeItemStatus(line.toIds[1]) == TreeItemStatus::Locked;
    const bool l3 = getTreeItemStatus(line.toIds[2]) == TreeItemStatus::Locked;
    bool showLocked = false;
    bool oneOpenGap = false;
    // Three patterns are drawn: all locked, all open, and only the middle target locked. Any other
    // mix, such as only the first target open, returns early and keeps the pictures already
    // showing.
    if (l1 && l2 && l3) {
        showLocked = true;
    } else if (!l1 && !l2 && !l3) {
        showLocked = false;
    } else if (!l1 && l2 && !l3) {
        oneOpenGap = true;
    } else {
        return;
    }
    const auto set = [this](const std::string& name, bool shown) {
        if (engine::Widget* w = required(specialLineWidget, name, "updateSpecialLineWidget", __LINE__)) {
            w->setVisible(shown);
        }
    };
    char name[32];
    for (int n = 1; n <= 11; ++n) {
        std::snprintf(name, sizeof name, "line_%d_lock", n);
        set(name, showLocked);
        std::snprintf(name, sizeof name, "line_%d_unlock", n);
        set(name, !showLocked);
    }
    for (int n = 1; n <= 6; ++n) {
        std::snprintf(name, sizeof name, "point_%d_lock", n);
        set(name, showLocked);
        std::snprintf(name, sizeof name, "point_%d_unlock", n);
        set(name, !showLocked);
    }
    if (oneOpenGap) {
        set("line_7_lock", true);
        set("line_7_unlock", false);
    }
}

void BuildingResearchTreeLayer::updateLines() {
    // The special widget is switched here as well as when it is built, so it follows targets that
    // are unlocked while the tree is open.
    updateSpecialLineWidget();
    BaseTreeLayer::updateLines();
}

// A visible window is modal: a touch outside it is consumed without effect, so it cannot reach an
// item under the mask. The details button leaves the window open, while the upgrade button closes
// it first and then shows the upgrade layer, if the main scene has one, already filled with this
// technology.
bool BuildingResearchTreeLayer::onClick(engine::Touch* touch) {
    if (techWindow != nullptr && techWindow->isVisible()) {
        const int id = static_cast<int>(techWindow->getDataIndex());
        if (!ui_is_clicked(techWindow, touch)) return true;
        if (ui_child_button_is_clicked(techWindow, "Button_c", touch)) {
            hideTechWindow();
        } else if (ui_child_button_is_clicked(techWindow, "Button_left", touch) ||
                   ui_child_button_is_clicked(techWindow, "Button_zhong", touch)) {
            NewBuildingDetailPopupLayer::showScienceDetailInfo(id);
        } else if (ui_child_button_is_clicked(techWindow, "Button_right", touch)) {
            hideTechWindow();
            MainScene* scene = mainScene();
            NewBuildingUpgradeLayer* upgrade = scene != nullptr ? scene->getNewBuildingUpgradeLayer() : nullptr;
            if (upgrade != nullptr) {
                upgrade->updateResearch(id);
                scene->showNewBuildingUpgradeLayer();
            }
        }
        return true;
    }
    for (const auto& [id, widget] : treeItems) {
        if (ui_is_clicked(widget, touch)) {
            showTechWindow(static_cast<int>(widget->getDataIndex()));
            return true;
        }
    }
    return false;
}

// Builds the window once, on first use, and leaves it hidden; showTechWindow() fills it and
// hideTechWindow() only hides it again. It belongs to this layer, not to the tree's container.
void BuildingResearchTreeLayer::initTechWindow() {
    if (techWindow != nullptr) return;
    addPoolWidget(this, &widgetPool, techWindow, kWindowLayout, engine::Vec2(0, 0));
    if (techWindow == nullptr) return;
    game::ui::setText(techWindow, "Label_red", "142602");
    setTitle(techWindow, "Button_left", "B100047", __LINE__);
    setTitle(techWindow, "Button_right", "B100089", __LINE__);
    setTitle(techWindow, "Button_zhong", "B100047", __LINE__);
    techWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    techWindow->setPosition(engine::Vec2(viewWidth / 2, viewHeight / 2));
    techWindow->setLocalZOrder(kWindowZ);
    techWindow->setVisible(false);
}

// Also serves as the refresh of an open window, so visibility is written both ways and not just
// switched on. An id without a description returns before anything changes. The id is kept as the
// window's data index, from which onClick() and the notice handlers read it back.
void BuildingResearchTreeLayer::showTechWindow(int id) {
    const ScienceInfoWrapper wrapper = BuildingController::getInstance()->getScienceInfoWrapper(id);
    if (wrapper.desc == nullptr) return;
    initTechWindow();
    if (techWindow == nullptr) return;
    techWindow->setDataIndex(id);
    const ScienceDesc* desc = wrapper.desc;
    const int valueType = desc->getValueType();
    game::ui::setText(techWindow, "Label_t", desc->getName());
    game::ui::setText(techWindow, "Label_1", desc->getName());
    // Technologies of the table kind take this text from their table further down.
    if (valueType != kValueTable) game::ui::setText(techWindow, "Label_text", desc->getDescription());
    game::ui::setRawText(techWindow, "Label_2", std::to_string(wrapper.level) + "/" + std::to_string(wrapper.maxLevel));
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(required(techWindow, "ProgressBar", __func__, __LINE__))) {
        bar->setVisible(true);
        // Level 3 of 12 gives 25 percent. The 100.0 keeps the division from being done in whole
        // numbers, and a maximum of 0 shows an empty bar instead of dividing by zero.
        bar->setPercent(wrapper.maxLevel != 0 ? static_cast<float>(wrapper.level * 100.0 / wrapper.maxLevel) : 0.0f);
    }
    setShown(techWindow, "Image_an", false, __func__, __LINE__);
    if (required(techWindow, "Image_icon", __func__, __LINE__) != nullptr) {
        game::ui::setImage(techWindow, "Image_icon", desc->getIcon());
    }
    const TreeItemStatus status = getTreeItemStatus(id);
    const bool isLocked = status == TreeItemStatus::Locked;
    const bool full = status == TreeItemStatus::Full;
    setShown(techWindow, "Image_lock", isLocked, __func__, __LINE__);
    setShown(techWindow, "Image_lock1", isLocked, __func__, __LINE__);
    for (const char* name : {"Image_v", "Image_bgline", "Button_zhong", "Label_red"}) {
        setShown(techWindow, name, full, __func__, __LINE__);
    }
    setShown(techWindow, "Panel_6", !full, __func__, __LINE__);
    setShown(techWindow, "Panel_5", !full && valueType != kValueTable, __func__, __LINE__);
    if (auto* name = dynamic_cast<engine::Text*>(required(techWindow, "Label_1", __func__, __LINE__))) {
        name->setColor(isLocked ? kGrey : kWhite);
    }
    if (!full && valueType != kValueTable) {
        // The left label shows the present effect and the right one the gain, not the new total:
        // values of 5 and 8 give 5 and 3, with a percent sign for percent values. At level 0 the
        // present effect is 0 whatever the config holds. Without a next config the present one
        // stands in, so above level 0 the gain is 0.
        const float current = wrapper.level > 0 ? valueOf(wrapper.config) : 0.0f;
        const float next = valueOf(wrapper.nextConfig != nullptr ? wrapper.nextConfig : wrapper.config);
        const std::string unit = valueType == kPercentValue ? "%" : "";
        game::ui::setText(techWindow, "Label_tleft", "142600", {toThousandSeparatorString(current) + unit});
        game::ui::setText(techWindow, "Label_tright", "142601", {toThousandSeparatorString(next - current) + unit});
    }
    const InfoTable* table = desc->getInfoTable();
    if (valueType == kValueTable && table != nullptr && !table->values.empty()) {
        const int cells = static_cast<int>(table->values.size());
        // A finished technology shows the last cell. Otherwise the cell is valueCount plus the
        // level after the present one, held to the last cell: with 10 cells and a valueCount of 2,
        // level 0 reads cell 3, while level 8 would reach 11 and reads cell 9.
        int index = cells - 1;
        if (!full) index = std::min(table->valueCount + std::max(wrapper.level + 1, 1), cells - 1);
        if (index >= 0) game::ui::setRawText(techWindow, "Label_text", game::ui::getText(table->values[index]));
    }
    // The window, the mask and the scroll lock change together, and hideTechWindow() reverses all
    // three. Hiding the window in another way would leave the tree masked and unable to scroll.
    techWindow->setVisible(true);
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    if (scrollView != nullptr) scrollView->setTouchEnabled(false);
}

void BuildingResearchTreeLayer::hideTechWindow() {
    if (techWindow == nullptr) return;
    techWindow->setVisible(false);
    if (maskLayer != nullptr) maskLayer->setVisible(false);
    if (scrollView != nullptr) scrollView->setTouchEnabled(true);
}

// The tree is redrawn for every notice, whatever it carries; the rest concerns only an open
// window. An answer without a filled "node" map leaves the window as it stands.
void BuildingResearchTreeLayer::onTechDataUpdated(const engine::Notice& object) {
    updateItems();
    updateLines();
    if (techWindow == nullptr || !techWindow->isVisible()) return;
    const engine::ValueMap* answer = object.map();
    if (answer == nullptr) return;
    const engine::ValueMap& map = *answer;
    const auto node = map.find("node");
    if (node == map.end() || node->second.getType() != engine::Value::Type::MAP || node->second.asValueMap().empty()) {
        return;
    }
    // The first key of the node map is the id of the changed technology, and a key that is not a
    // number reads as 0.
    const int id = std::atoi(node->second.asValueMap().begin()->first.c_str());
    const int shown = static_cast<int>(techWindow->getDataIndex());
    // If the shown technology changed and no longer has a research queue, the window closes; while
    // a queue exists it stays untouched. A change to another technology redraws the window, since
    // that may have met a requirement of the shown one.
    if (id == shown) {
        if (BuildingDataManager::getInstance()->getResearchQueueByTechId(id) == nullptr) hideTechWindow();
    } else {
        showTechWindow(shown);
    }
}

void BuildingResearchTreeLayer::onResourceUpdated(const engine::Notice& /*object*/) {
    // Filling the window again with its own id renews its contents and keeps it open.
    if (techWindow != nullptr && techWindow->isVisible()) showTechWindow(static_cast<int>(techWindow->getDataIndex()));
}
