/*
 * Shows a hero's skills as two trees under a panel with tabs and free points, and lets the player
 * learn skills or reset a tree. The screen loads its sprite sheets, asks for the hero's data if it
 * belongs to someone else, then builds the panel and the chosen tree. A tree builds its tiles and
 * lines once from the configuration and afterwards refreshes them. Requests go out under wait
 * objects, and the answers come back as notices that redraw the open window. The panel must be
 * built before a tree is created, because the tree's layout reads the panel's height from a shared
 * static.
 */
#include "View/Lord/Hero/LordSkillLayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <new>

#include "2d/ColorLayer.h"
#include "2d/ParticleSystem.h"
#include "2d/Sprite.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Skill/SkillDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Hero/SkillData.h"
#include "Data/User/Item.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using tree_geometry::midpoint;

constexpr const char* kItemNames[] = {notice::kUiItemListUpdated, PushItemListHandler::kPushed};
constexpr const char* kErrorNames[] = {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR};
constexpr int kPanelOrder = 499;
constexpr int kWindowOrder = 9999;
constexpr int kMaskOrder = 9998;
constexpr int kButtonParticleTag = 3000;
constexpr int kLevelParticleTag = 4000;
constexpr float kTreeLeft = 30;
constexpr float kFirstRowDrop = 210;
constexpr float kResetGap = 60;
const engine::Color3B kSelectedTab(255, 255, 255);
const engine::Color3B kOtherTab(70, 130, 180);

const SkillDesc* skillDesc(int id) {
    ConfigManager* config = ConfigManager::getInstance();
    if (config == nullptr) return nullptr;
    const auto& descs = config->getSkillDescs();
    const auto found = descs.find(id);
    return found != descs.end() ? found->second : nullptr;
}

// The skills in ascending id, whatever order the table keeps them in.
std::map<int, const SkillDesc*> sortedSkills() {
    // Null descriptions are dropped here, which is why updateLord can use the entries without
    // checking them.
    std::map<int, const SkillDesc*> out;
    if (ConfigManager* config = ConfigManager::getInstance()) {
        for (const auto& [id, desc] : config->getSkillDescs()) {
            if (desc != nullptr) out[id] = desc;
        }
    }
    return out;
}

// A skill the hero has no record of counts as level 0, so requirements and tiles need no separate
// case for it.
int levelOf(const std::string& owner, int skillId) {
    const std::shared_ptr<SkillData> skill = getSkillData(owner, skillId);
    return skill != nullptr ? skill->getLevel() : 0;
}

std::string ownId() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getId() : std::string();
}

std::shared_ptr<General> ownHero() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getGeneral() : nullptr;
}

// The value of a level (from 1) as shown: thousand separators and the unit.
std::string levelValue(const SkillDesc& desc, int level, const std::string& unit) {
    const std::vector<double>& values = desc.getValues();
    // Levels count from 1 but the vector from 0: level 3 reads values[2]. Level 0, or a level
    // beyond the table, gives 0 rather than reading outside the vector.
    const double value = level >= 1 && static_cast<size_t>(level) <= values.size() ? values[level - 1] : 0;
    return toThousandSeparatorString(static_cast<float>(value)) + unit;
}

}  // namespace

// ---- The tree

LordSkillTreeLayer* LordSkillTreeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) LordSkillTreeLayer());
}

LordSkillTreeLayer::~LordSkillTreeLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool LordSkillTreeLayer::init() {
    if (!BaseTreeLayer::init()) return false;
    // skillPointPanelHeight is 0 until LordSkillLayer::initSkillPointPanel has run; a tree created
    // earlier would reserve no room for the panel.
    layOutBetweenBorders(getUIResourceMenuHeight() + static_cast<float>(LordSkillLayer::skillPointPanelHeight),
                         kBottomBorder);
    actualHeight = viewHeight;
    treeLeft = kTreeLeft;
    // This is the height of row 1 before the tip is added; updateLord lowers it once more by the
    // tip's height.
    treeTop = viewHeight - topBorder - bottomBorder - kFirstRowDrop;
    if (container != nullptr) addWidget(container, resetWidget, kResetLayout, engine::Vec2(0, 0));
    if (resetWidget != nullptr) {
        resetWidget->setLocalZOrder(500);
        resetButton = ui_get_child_button(resetWidget, "Button_6");
        if (resetButton != nullptr) {
            resetButton->setTitleText(game::ui::getText("B100053"));
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onLearnSkillPointUpdated(object); }, notice::kUiLearnSkillPointOk);
    for (const char* name : kItemNames)
        centre.addObserver(
            this, [this](const engine::Notice& object) { onItemUpdated(object); }, name);
    // Each wait ends on the refusal of its own request.
    learnWait.endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});
    // An end other than an answer, such as a refusal, goes through the failure path, which redraws
    // the window. An answered wait is left out because onLearnSkillPointUpdated does its own
    // redraw.
    learnWait.setOnEnd([this](RequestWait::End end) {
        if (end != RequestWait::End::Answered) onLearnSkillPointFailed(nullptr);
    });
    resetWait.endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});
    scheduleUpdate();
    return true;
}

LordSkillLayer* LordSkillTreeLayer::getSkillLayer() const { return dynamic_cast<LordSkillLayer*>(getParent()); }

// The window is hidden rather than removed on closing, so its visibility, not its existence, tells
// whether it is open.
bool LordSkillTreeLayer::isWindowShowing() { return learnWindow != nullptr && learnWindow->isVisible(); }

// Columns advance by half of kColumnWidth, so a tile can sit midway between two others. With
// treeLeft 30, column 1 is at x 30, column 2 half a width further and column 3 a full width
// further. Rows count from 1 and go downwards from treeTop.
engine::Vec2 LordSkillTreeLayer::getTreeItemPosition(int row, int column) {
    const double x = static_cast<double>(treeLeft) + (kColumnWidth * (column - 1)) * 0.5;
    return engine::Vec2(static_cast<float>(x), treeTop - kRowHeight * static_cast<float>(row - 1));
}

TreeItemStatus LordSkillTreeLayer::getTreeItemStatus(int id) {
    const SkillDesc* desc = skillDesc(id);
    if (desc == nullptr) return TreeItemStatus::Locked;
    const std::shared_ptr<SkillData> skill = getSkillData(userId, id);
    // The maximum is tested before the requirements, so a fully learned skill reads as Full
    // whatever the levels of the skills it depends on.
    if (skill != nullptr && skill->getLevel() >= desc->getMaxLevel()) return TreeItemStatus::Full;
    for (const TreeLineCondition& need : desc->getSkillConditions()) {
        // One unmet requirement is enough to lock the skill: if level 5 is needed, level 4 or no
        // record at all gives Locked.
        if (levelOf(userId, need.id) < need.level) return TreeItemStatus::Locked;
    }
    return TreeItemStatus::Unlocked;
}

void LordSkillTreeLayer::updateTreeItem(engine::Widget* widget, TreeItemInfo& info) {
    // The stored info keeps the level from when the tree was built, so it is read again before the
    // base class draws the tile from it.
    info.level = levelOf(userId, info.id);
    BaseTreeLayer::updateTreeItem(widget, info);
}

// The first call builds the tree for the given type; later calls refresh the tiles and lines
// already there. The tiles stay those of the first type, so a layer must keep getting the same
// one, as showTree does by keeping one layer per type.
void LordSkillTreeLayer::updateLord(const std::string& user, int type) {
    userId = user;
    treeType = type;
    if (isBuilt) {
        for (const auto& [id, widget] : treeItems) {
            BaseTreeLayer::updateTreeItem(widget, static_cast<int>(widget->getDataIndex()));
        }
        updateLines();
        return;
    }
    const std::map<int, const SkillDesc*> skills = sortedSkills();
    for (const auto& [id, desc] : skills) {
        if (desc->getSkillType() != treeType) continue;
        TreeItemInfo info;
        info.id = id;
        info.name = desc->getName();
        info.lockedIcon = desc->getIcon();
        info.icon = desc->getIcon();
        info.level = levelOf(userId, id);
        info.maxLevel = desc->getMaxLevel();
        // The table's x is the row and its y the column. The line builders below depend on the
        // same swap: equal x means side by side, equal y means one above the other.
        info.row = desc->getX();
        info.col = desc->getY();
        treeItemInfos[id] = info;
    }
    for (const auto& [id, desc] : skills) {
        // Lines are gathered from the skills of both types, and emplace keeps the first one for a
        // key, so a line listed by several skills is stored once. The builders below pass over
        // ends that have no tile in this tree.
        for (const TreeLineInfo& line : desc->getLines()) treeLineInfos.emplace(line.key, line);
    }
    float tipHeight = 0;
    if (container != nullptr) {
        addTipWidget(container, tipWidget, &tipHeight, engine::Vec2(0, viewHeight - topBorder - bottomBorder),
                     treeType == 0 ? "160705" : "160706");
    }
    // Must come before initTreeLayer, since getTreeItemPosition measures rows from treeTop. A tip
    // 50 high moves the tree down by 65; with no tip the 15 remain.
    treeTop -= tipHeight + 15;
    initTreeLayer();
    // The button goes below the tree, and the height then grows by the same gap so that the scroll
    // area takes it in. With viewHeight 900 and actualHeight 1200 the button lands at y -360 and
    // the height becomes 1260. Both steps need the height as it is after initTreeLayer, and the
    // growth has to precede resize.
    if (resetWidget != nullptr) resetWidget->setPositionY(viewHeight - actualHeight - kResetGap);
    actualHeight += kResetGap;
    ScrollLayer::resize();
    isBuilt = true;
}

// Joins one source to several targets. Each target adds either one straight segment or two that
// meet at a joint; a segment holds its middle, its length and whether it is vertical. Targets
// without a tile are skipped, and the rest are still drawn.
void LordSkillTreeLayer::initComplexLineNodeFromOneToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) {
    if (line.fromIds.empty() || line.fromPoints.empty()) return;
    engine::Widget* source = getTreeItem(line.fromIds.front());
    if (source == nullptr || treeItemInfos.count(line.fromIds.front()) == 0 || treeItems.empty()) return;
    // The first tile's size stands for all tiles when the end points on the targets are worked
    // out.
    const engine::Size size = treeItems.begin()->second->getContentSize();
    const engine::Vec2 s = centreOf(source);
    const engine::Vec2 p = line.fromPoints.front();
    std::vector<TreeLineSegment> segments;
    std::vector<engine::Vec2> joints;
    for (size_t i = 0; i < line.toIds.size() && i < line.toPoints.size(); ++i) {
        engine::Widget* target = getTreeItem(line.toIds[i]);
        if (target == nullptr || treeItemInfos.count(line.toIds[i]) == 0) continue;
        const engine::Vec2 q = line.toPoints[i];
        const engine::Vec2 t = centreOf(target);
        if (p.x == q.x) {
            segments.push_back({midpoint(s, t), std::fabs(s.x - t.x), false});
        } else if (p.y == q.y) {
            segments.push_back({midpoint(s, t), std::fabs(s.y - t.y), true});
        } else {
            // A bent line meets its target off centre, on the side away from the source. For a
            // target at x 200 and 100 wide, a source in a lower column gives 275, and one in a
            // higher column gives 225.
            const float share = p.y < q.y ? 0.75f : 0.25f;
            const engine::Vec2 e(target->getPositionX() + size.width * share, target->getPositionY() + size.height * 0.5f);
            // The corner lies at the source's height above or below the end point. From s (80,
            // 500) to e (275, 300) it is (275, 500), giving a horizontal piece of 195 and a
            // vertical one of 200.
            const engine::Vec2 k(e.x, s.y);
            segments.push_back({midpoint(s, k), std::fabs(s.x - k.x), false});
            segments.push_back({midpoint(k, e), std::fabs(k.y - e.y), true});
            joints.push_back(k);
        }
    }
    initComplexLineNode(node, status, segments, joints);
}

// The mirror case: several sources lead to one target. Bent lines run level from the source and
// then drop or rise into the target's centre, so they share the last vertical stretch.
void LordSkillTreeLayer::initComplexLineNodeFromManyToOne(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) {
    if (line.toIds.empty() || line.toPoints.empty()) return;
    engine::Widget* target = getTreeItem(line.toIds.front());
    if (target == nullptr || treeItemInfos.count(line.toIds.front()) == 0) return;
    const engine::Vec2 t = centreOf(target);
    const engine::Vec2 q = line.toPoints.front();
    std::vector<TreeLineSegment> segments;
    std::vector<engine::Vec2> joints;
    for (size_t i = 0; i < line.fromIds.size() && i < line.fromPoints.size(); ++i) {
        engine::Widget* source = getTreeItem(line.fromIds[i]);
        if (source == nullptr || treeItemInfos.count(line.fromIds[i]) == 0) continue;
        const engine::Vec2 p = line.fromPoints[i];
        const engine::Vec2 s = centreOf(source);
        if (p.x == q.x) {
            segments.push_back({midpoint(s, t), std::fabs(s.x - t.x), false});
        } else if (p.y == q.y) {
            segments.push_back({midpoint(s, t), std::fabs(s.y - t.y), true});
        } else {
            // For s (100, 500) and t (300, 300) the corner is (300, 500), and both pieces are 200
            // long.
            const engine::Vec2 k(t.x, s.y);
            segments.push_back({midpoint(s, k), std::fabs(s.x - k.x), false});
            segments.push_back({midpoint(k, t), std::fabs(k.y - t.y), true});
            joints.push_back(k);
        }
    }
    initComplexLineNode(node, status, segments, joints);
}

// Joins the first two sources to the first two targets; further ids are not read. Should one of
// the four tiles be missing, nothing is drawn, because the shape needs all of them.
void LordSkillTreeLayer::initComplexLineNodeFromManyToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) {
    if (line.fromIds.size() < 2 || line.toIds.size() < 2) return;
    engine::Widget* s0w = getTreeItem(line.fromIds[0]);
    engine::Widget* s1w = getTreeItem(line.fromIds[1]);
    engine::Widget* t0w = getTreeItem(line.toIds[0]);
    engine::Widget* t1w = getTreeItem(line.toIds[1]);
    if (s0w == nullptr || s1w == nullptr || t0w == nullptr || t1w == nullptr) return;
    const engine::Vec2 s0 = centreOf(s0w), s1 = centreOf(s1w), t0 = centreOf(t0w), t1 = centreOf(t1w);
    const engine::Vec2 sm = midpoint(s0, s1);
    // The shape is two level bars linked by a vertical, with a branch to each target. Sources at
    // (100, 500) and (300, 500) and targets at (100, 300) and (300, 300) give sm (200, 500), k0
    // (100, 400), k1 (300, 400) and km (200, 400): bars 200 long and verticals 100 long. The bars
    // meet the tiles when both sources share a row and both targets share a row.
    const engine::Vec2 k0(t0.x, t0.y + (s0.y - t0.y) * 0.5f);
    const engine::Vec2 k1(t1.x, t1.y + (s1.y - t1.y) * 0.5f);
    const engine::Vec2 km = midpoint(k0, k1);
    initComplexLineNode(node, status,
                        {{midpoint(t0, k0), std::fabs(t0.y - k0.y), true},
                         {midpoint(t1, k1), std::fabs(t1.y - k1.y), true},
                         {midpoint(sm, km), std::fabs(sm.y - km.y), true},
                         {sm, std::fabs(s0.x - s1.x), false},
                         {km, std::fabs(k0.x - k1.x), false}},
                        {sm, km, k0, k1});
}

bool LordSkillTreeLayer::onClick(engine::Touch* touch) {
    // While the window is open it takes every touch: those outside it are swallowed and do not
    // close it, so the tiles and the reset button underneath cannot react.
    if (isWindowShowing()) {
        if (!ui_is_clicked(learnWindow, touch)) return true;
        if (ui_child_button_is_clicked(learnWindow, "Button_c", touch)) {
            hideLearnSkillWindow();
            return true;
        }
        const int skillId = static_cast<int>(learnWindow->getDataIndex());
        // The status is worked out afresh at the touch, and an open wait blocks a second request
        // until the first has ended.
        if (getTreeItemStatus(skillId) == TreeItemStatus::Unlocked && learnButton != nullptr &&
            ui_button_is_clicked(learnButton, touch) && !learnWait.isWaiting()) {
            learn();
        }
        return true;
    }
    // Tiles open the window only in the player's own tree; on another player's hero they do
    // nothing.
    if (userId == ownId()) {
        for (const auto& [id, widget] : treeItems) {
            if (ui_is_clicked(widget, touch)) {
                showLearnSkillWindow(widget);
                return true;
            }
        }
    }
    if (resetButton != nullptr && ui_button_is_clicked(resetButton, touch)) {
        startReset();
        return true;
    }
    return false;
}

// Relies on onClick having checked that the window and its button exist.
void LordSkillTreeLayer::learn() {
    const int skillId = static_cast<int>(learnWindow->getDataIndex());
    learnButton->setBright(false);
    // The id is copied into the callback, so the request names the skill that was pressed even if
    // the window's index changes.
    learnWait.start(learnButton, [skillId] {
        if (UserManager* users = UserManager::getInstance()) users->doLearnSkillPoint(skillId);
    });
    if (LogController* log = LogController::getInstance()) log->logOperation("skill", std::to_string(skillId), "");
}

void LordSkillTreeLayer::onLearnSkillPointUpdated(const engine::Notice& object) {
    // The wait must end before the redraw, because showLearnSkillWindow keeps the button dark
    // while learnWait is waiting.
    learnWait.answered();
    onSkillDataUpdated(object);
}

void LordSkillTreeLayer::onLearnSkillPointFailed(const engine::Notice& /*object*/) {
    // Cancelled first for the same reason: the redraw below can then light the button again if
    // points are left.
    learnWait.cancel();
    // The window shows the skill as it stands; the player may try again.
    if (isWindowShowing()) {
        if (engine::Widget* item = getTreeItem(static_cast<int>(learnWindow->getDataIndex()))) {
            showLearnSkillWindow(item);
        }
    }
}

// Runs both for a learned point and, through LordSkillLayer, for new hero data. It redraws the
// window in place and plays the effects, but does nothing when the window is closed or the hero
// has no record of the skill shown.
void LordSkillTreeLayer::onSkillDataUpdated(const engine::Notice& /*object*/) {
    if (!isVisible() || !isWindowShowing()) return;
    const int skillId = static_cast<int>(learnWindow->getDataIndex());
    engine::Widget* item = getTreeItem(skillId);
    const std::shared_ptr<General> hero = ownHero();
    if (skillDesc(skillId) == nullptr || item == nullptr || hero == nullptr || hero->getSkillData(skillId) == nullptr) {
        return;
    }
    showLearnSkillWindow(item);
    playParticles();
}

void LordSkillTreeLayer::initLearnSkillWindow() {
    // Built on first use and kept, so repeated calls cost nothing and the pointers stay the same.
    if (learnWindow != nullptr) return;
    const engine::Size size = screen_parts::screenSize();
    addWidget(this, learnWindow, kLearnLayout, engine::Vec2(size.width / 2, size.height / 2));
    if (learnWindow == nullptr) return;
    learnWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    learnWindow->setLocalZOrder(kWindowOrder);
    learnWindow->setVisible(false);
    learnButton = ui_get_child_button(learnWindow, "Button_left");
    // The mask's order is one below the window's, so it covers the tree but not the window.
    maskLayer = screen_parts::addMask(this, engine::Size(size.width, size.height), kMaskOrder);
}

// Both opens the window and refreshes it after an answer or a refusal, so each label and button
// state is derived again from the hero's current data.
void LordSkillTreeLayer::showLearnSkillWindow(engine::Widget* item) {
    if (item == nullptr) return;
    const int skillId = static_cast<int>(item->getDataIndex());
    const SkillDesc* desc = skillDesc(skillId);
    if (desc == nullptr) return;
    initLearnSkillWindow();
    if (learnWindow == nullptr || learnButton == nullptr) return;
    // The index is the window's record of its skill; onClick, learn and the notice handlers read
    // it back from here.
    learnWindow->setDataIndex(skillId);
    game::ui::setText(learnWindow, "Label_t", desc->getName());
    game::ui::setText(learnWindow, "Label_text", desc->getDescription());
    const std::shared_ptr<General> hero = ownHero();
    const std::shared_ptr<SkillData> skill = hero != nullptr ? hero->getSkillData(skillId) : nullptr;
    const int level = skill != nullptr ? skill->getLevel() : 0;
    const int top = desc->getMaxLevel();
    // A level above the configured maximum has no sensible display, so the method leaves before
    // the window is made visible.
    if (level > top) return;
    game::ui::setText(learnWindow, "Label_2", "900300", {std::to_string(level), std::to_string(top)});
    const std::string unit = desc->getType() == 0 ? "%" : "";
    const TreeItemStatus status = getTreeItemStatus(skillId);
    engine::Widget* lockPanel = ui_get_child_widget(learnWindow, "Panel_2");
    game::ui::setVisible(lockPanel, "Image_black", status == TreeItemStatus::Locked);
    game::ui::setVisible(lockPanel, "Image_lock", status == TreeItemStatus::Locked);
    engine::Widget* below = ui_get_child_widget(learnWindow, "Panel_5");
    engine::Widget* atTop = ui_get_child_widget(learnWindow, "Panel_6");
    // Below the maximum the panel compares this level with the next: at level 3 of 5 it shows
    // values[2] and values[3]. At the maximum there is no next value, so the other panel shows
    // just the current one.
    if (level < top) {
        if (below != nullptr) below->setVisible(true);
        if (atTop != nullptr) atTop->setVisible(false);
        game::ui::setText(below, "Label_tleft", "160800", {levelValue(*desc, level, unit)});
        game::ui::setText(below, "Label_tright", "160801", {levelValue(*desc, level + 1, unit)});
    } else {
        if (below != nullptr) below->setVisible(false);
        if (atTop != nullptr) atTop->setVisible(true);
        game::ui::setText(atTop, "Label_tright", "160800", {levelValue(*desc, level, unit)});
    }
    learnButton->setTitleText(game::ui::getText("B100052"));
    game::ui::setImage(learnWindow, "Image_icon", desc->getIcon());
    if (status == TreeItemStatus::Unlocked) {
        game::ui::hide(learnWindow, "Label_write");
        game::ui::hide(learnWindow, "Label_red");
        // Skills of type 0 are paid with skill points, the others with monster points; without a
        // hero there are none to spend.
        const int points = hero == nullptr ? 0 : desc->getSkillType() == 0 ? hero->getSkillPoint() : hero->getMonsterPoint();
        if (points < 1) game::ui::setText(learnWindow, "Label_write", desc->getSkillType() == 0 ? "160802" : "160803");
        // An unlocked skill can be learned only with a point in hand and no request under way.
        learnButton->setBright(points > 0 && !learnWait.isWaiting());
    } else if (status == TreeItemStatus::Full) {
        game::ui::hide(learnWindow, "Label_write");
        game::ui::setText(learnWindow, "Label_red", "160804");
        learnButton->setBright(false);
    } else {
        game::ui::show(learnWindow, "Label_write");
        game::ui::hide(learnWindow, "Label_red");
        const std::vector<TreeLineCondition>& needs = desc->getSkillConditions();
        // The requirement's name comes from its own description, so an id that is not in the table
        // gives null and the matching text below is not set.
        const SkillDesc* first = needs.size() >= 1 && needs[0].id > 0 ? skillDesc(needs[0].id) : nullptr;
        const SkillDesc* second = needs.size() >= 2 ? skillDesc(needs[1].id) : nullptr;
        // Each name fills its own placeholder: a "|" in it never splits it.
        if (needs.size() == 1 && first != nullptr) {
            game::ui::setText(learnWindow, "Label_write", "160805",
                              {std::to_string(needs[0].level), game::ui::getText(first->getName())});
            learnButton->setBright(false);
        } else if (needs.size() == 2 && first != nullptr && second != nullptr) {
            game::ui::setText(learnWindow, "Label_write", "160806",
                              {std::to_string(needs[0].level), game::ui::getText(first->getName()),
                               std::to_string(needs[1].level), game::ui::getText(second->getName())});
            learnButton->setBright(false);
        }
    }
    const engine::Size size = screen_parts::screenSize();
    // The screen's centre is converted into this layer's coordinates on each showing, because the
    // layer may have been moved or scaled since.
    learnWindow->setPosition(convertToNodeSpace(engine::Vec2(size.width / 2, size.height / 2)));
    const float scale = getScale();
    // The inverse scale cancels the layer's own: at 0.8 the window gets 1.25 and appears at its
    // normal size. A scale of 0 has no inverse and is left out.
    if (scale != 0) learnWindow->setScale(1 / scale);
    learnWindow->setVisible(true);
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    // Scrolling stays off while the window is up; hideLearnSkillWindow has to turn it on again, or
    // the tree could no longer be moved.
    if (scrollView != nullptr) scrollView->setTouchEnabled(false);
}

void LordSkillTreeLayer::hideLearnSkillWindow() {
    if (learnWindow != nullptr) learnWindow->setVisible(false);
    if (maskLayer != nullptr) maskLayer->setVisible(false);
    if (scrollView != nullptr) scrollView->setTouchEnabled(true);
}

void LordSkillTreeLayer::playParticles() {
    if (learnWindow == nullptr || learnButton == nullptr) return;
    if (engine::Node* parent = learnButton->getParent()) {
        // The effects are found again by tag, so learning several levels restarts the same
        // particle systems instead of piling up new ones.
        auto* burst = dynamic_cast<engine::ParticleSystem*>(parent->getChildByTag(kButtonParticleTag));
        if (burst == nullptr) {
            burst = engine::ParticleSystem::create("ui/new/button_click1.plist");
            if (burst != nullptr) {
                burst->setAnchorPoint(learnButton->getAnchorPoint());
                // The burst is added to the button's parent, so the button's position can be used
                // as it is.
                burst->setPosition(learnButton->getPosition());
                parent->addChild(burst, 0, kButtonParticleTag);
            }
        }
        if (burst != nullptr) burst->resetSystem();
    }
    engine::Widget* panel = ui_get_child_widget(learnWindow, "Panel_2");
    engine::Widget* background = panel != nullptr ? ui_get_child_widget(panel, "Image_bg") : nullptr;
    if (background == nullptr) return;
    for (int i = 0; i < 3; ++i) {
        // Tags 4000 to 4002 go with the files numbered 1 to 3. An effect that cannot be created is
        // skipped and the others still play.
        auto* effect = dynamic_cast<engine::ParticleSystem*>(panel->getChildByTag(kLevelParticleTag + i));
        if (effect == nullptr) {
            effect = engine::ParticleSystem::create("ui/new/science_levelup" + std::to_string(i + 1) + ".plist");
            if (effect == nullptr) continue;
            effect->setAnchorPoint(background->getAnchorPoint());
            effect->setPosition(background->getPosition());
            panel->addChild(effect, 0, kLevelParticleTag + i);
        }
        effect->resetSystem();
    }
}

// Fetches the item list before anything is offered, so that the choice between using and buying
// rests on a fresh count. onItemUpdated carries on from the answer.
void LordSkillTreeLayer::startReset() {
    resetWait.start(resetButton, [] {
        if (UserManager* users = UserManager::getInstance()) users->doGetItemList(-1);
    });
}

void LordSkillTreeLayer::onItemUpdated(const engine::Notice& /*object*/) {
    // Item notices also arrive for other reasons, and both trees listen to them. Only a visible
    // tree with its own reset request open goes on, so the question is not asked unprompted.
    if (!isVisible() || !resetWait.isWaiting()) return;
    resetWait.answered();
    const int item = treeType == 0 ? kSkillResetItem : kMonsterResetItem;
    if (ItemConfig::getItemConfig(item) == nullptr) return;
    const int type = treeType;
    // The callback holds the item and type by value and not the layer, so it can run after this
    // screen has gone.
    NewAlliancePopupLayer::showUseItemConfirm(item, [item, type] {
        GameUser* user = GameUser::getInstance();
        UserManager* users = UserManager::getInstance();
        if (user == nullptr || users == nullptr) return;
        const std::shared_ptr<Item> stack = user->getItem(item);
        // The stock is read when the player confirms, not when the question appears. With at least
        // one item the reset uses it, marked by true; with none, the price is checked against the
        // player's coins, a second confirmation follows, and the request carries false.
        if (stack != nullptr && stack->getCount() >= 1) {
            users->doResetSkillPoint(type, true);
            return;
        }
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(item);
        if (config == nullptr) return;
        const int price = static_cast<int>(config->getPrice());
        if (!hasEnoughCoins(price)) return;
        if (UIManager* ui = UIManager::getInstance()) {
            ui->showConfirm(getBuyItemConfirmString(item), price,
                            [type] {
                                if (UserManager* again = UserManager::getInstance()) again->doResetSkillPoint(type, false);
                            },
                            nullptr);
        }
    });
}

void LordSkillTreeLayer::update(float /*elapsed*/) {
    if (resetButton != nullptr) {
        const std::shared_ptr<General> hero = ownHero();
        // Set on each frame, so the button follows learning, a reset or a change of user without a
        // notice of its own. It is bright only for the player's own hero with something to reset
        // in this tree.
        if (hero != nullptr) resetButton->setBright(!hero->isSkillNull(treeType) && userId == ownId());
    }
}

// ---- The screen

int LordSkillLayer::skillPointPanelHeight = 0;

LordSkillLayer* LordSkillLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) LordSkillLayer());
}

LordSkillLayer::~LordSkillLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool LordSkillLayer::init() {
    if (!HeroScreenLayer::init()) return false;
    addUIMenu("160700");
    treeType = 0;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Hero notices drive the whole screen: the first answer for another player's hero builds it,
    // and later ones refresh it.
    centre.addObserver(
        this, [this](const engine::Notice& object) { onSkillDataUpdated(object); }, notice::kUiHeroInfoUpdated);
    heroWait.endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});
    scheduleUpdate();
    return true;
}

void LordSkillLayer::updateLord(const std::string& user) {
    userId = user;
    // The images are requested once. The loader's callback reads userId when it runs, so a user
    // set while loading is the one shown.
    if (imagesLoader) return;
    imagesLoader = std::make_shared<AsyncImagesLoader>(
        std::vector<std::string>{"plist/hero-0.pvr.ccz", "plist/skill-0.pvr.ccz"},
        std::vector<std::string>{"plist/hero-0.plist", "plist/skill-0.plist"}, [this] { loadingResourceFinished(); });
}

void LordSkillLayer::loadingResourceFinished() {
    // The own hero is already in the user data and can be drawn at once.
    if (userId == ownId()) {
        showTreeLayer();
        return;
    }
    // Another player's hero: asked for under the hero wait, whose refusal
    // leaves the screen with its background for the player to go back.
    heroWait.start(this, [this] {
        if (UserManager* users = UserManager::getInstance()) users->doGetHeroInfo(userId);
    });
}

void LordSkillLayer::onSkillDataUpdated(const engine::Notice& object) {
    if (!isVisible()) return;
    heroWait.answered();
    // The tree may not exist before this call creates it, so it has to come before
    // getCurrentTreeLayer.
    showTreeLayer();
    if (LordSkillTreeLayer* tree = getCurrentTreeLayer()) tree->onSkillDataUpdated(object);
}

void LordSkillLayer::showTreeLayer() {
    initSkillPointPanel();
    if (treeType == 0) {
        showSkillTreeLayer();
    } else {
        showMonsterTreeLayer();
    }
}

void LordSkillLayer::initSkillPointPanel() {
    if (skillPointPanel != nullptr) return;
    const engine::Size size = screen_parts::screenSize();
    addWidget(this, skillPointPanel, kPanelLayout, engine::Vec2(0, 0));
    if (skillPointPanel == nullptr) return;
    // Recorded before a tree is created, because LordSkillTreeLayer::init and the size
    // calculations below take it from here.
    skillPointPanelHeight = static_cast<int>(skillPointPanel->getContentSize().height);
    skillPointPanel->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Anchored at its bottom centre, the panel sits directly under the menu: on a screen 960 high
    // with a menu of 80 and a panel of 120, its lower edge is at 760 and its upper edge at 880.
    skillPointPanel->setPosition(
        engine::Vec2(size.width / 2, size.height - getUIResourceMenuHeight() - static_cast<float>(skillPointPanelHeight)));
    skillPointPanel->setLocalZOrder(kPanelOrder);
    game::ui::show(skillPointPanel, "Image_3");
    skillTab = ui_get_child_widget(skillPointPanel, "Panel_4");
    monsterTab = ui_get_child_widget(skillPointPanel, "Panel_5");
    game::ui::setText(skillTab, "Label_14", "160701");
    game::ui::setText(monsterTab, "Label_14", "160702");
}

// Creates the tree when its tab is first shown. Its height is what the menu and the panel leave
// over, 760 in the example of 960, 80 and 120. The tiles come later, from updateLord.
void LordSkillLayer::initSkillTreeLayer() {
    if (skillTreeLayer != nullptr) return;
    skillTreeLayer = LordSkillTreeLayer::create();
    if (skillTreeLayer == nullptr) return;
    const engine::Size size = screen_parts::screenSize();
    skillTreeLayer->setAnchorPoint(engine::Vec2(0, 0));
    skillTreeLayer->setPosition(engine::Vec2(0, 0));
    skillTreeLayer->setContentSize(
        engine::Size(640, size.height - getUIResourceMenuHeight() - static_cast<float>(skillPointPanelHeight)));
    skillTreeLayer->setTouchChainPriority(420);
    skillTreeLayer->setVisible(true);
    skillTreeLayer->setTouchChainEnabled(true);
    addChild(skillTreeLayer, 420);
    addTouchChainNode(skillTreeLayer);
}

void LordSkillLayer::initMonsterTreeLayer() {
    if (monsterTreeLayer != nullptr) return;
    monsterTreeLayer = LordSkillTreeLayer::create();
    if (monsterTreeLayer == nullptr) return;
    const engine::Size size = screen_parts::screenSize();
    monsterTreeLayer->setAnchorPoint(engine::Vec2(0, 0));
    monsterTreeLayer->setPosition(engine::Vec2(0, 0));
    monsterTreeLayer->setContentSize(
        engine::Size(640, size.height - getUIResourceMenuHeight() - static_cast<float>(skillPointPanelHeight)));
    // One more than the skill tree's value, so the two trees hold distinct places in the touch
    // chain and the drawing order.
    monsterTreeLayer->setTouchChainPriority(421);
    monsterTreeLayer->setVisible(true);
    monsterTreeLayer->setTouchChainEnabled(true);
    addChild(monsterTreeLayer, 421);
    addTouchChainNode(monsterTreeLayer);
}

void LordSkillLayer::showSkillTreeLayer() { showTree(0); }

void LordSkillLayer::showMonsterTreeLayer() { showTree(1); }

// Switches the tabs, the point count and the trees together. All of it hangs on the hero's data
// being present; without it the screen stays as it is until a hero notice calls again.
void LordSkillLayer::showTree(int type) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<General> hero = user != nullptr ? user->getGeneral(userId) : nullptr;
    if (hero == nullptr) return;
    engine::Widget* selected = type == 0 ? skillTab : monsterTab;
    engine::Widget* other = type == 0 ? monsterTab : skillTab;
    game::ui::show(selected, "Image_5");
    game::ui::hide(selected, "Image_6");
    game::ui::hide(other, "Image_5");
    game::ui::show(other, "Image_6");
    if (engine::Text* label = ui_get_child_text(selected, "Label_14")) {
        label->setVisible(true);
        label->setColor(kSelectedTab);
    }
    if (engine::Text* label = ui_get_child_text(other, "Label_14")) {
        label->setVisible(true);
        label->setColor(kOtherTab);
    }
    const int points = type == 0 ? hero->getSkillPoint() : hero->getMonsterPoint();
    game::ui::setText(skillPointPanel, "Label_13", type == 0 ? "160703" : "160704",
                      {toThousandSeparatorString(points)});
    if (type == 0) {
        initSkillTreeLayer();
    } else {
        initMonsterTreeLayer();
    }
    LordSkillTreeLayer* shown = type == 0 ? skillTreeLayer : monsterTreeLayer;
    LordSkillTreeLayer* hidden = type == 0 ? monsterTreeLayer : skillTreeLayer;
    // The other tree is null until its tab has been chosen once; after that it is hidden and kept,
    // so going back needs no new build.
    if (hidden != nullptr) {
        screen_parts::showList(hidden, false);
    }
    if (shown == nullptr) return;
    screen_parts::showList(shown, true);
    // Builds the tree on its first showing and refreshes its levels and lines on later ones.
    shown->updateLord(userId, type);
}

bool LordSkillLayer::onClick(engine::Touch* touch) {
    if (skillTab != nullptr && ui_is_clicked(skillTab, touch)) {
        // A touch on the tab already selected is consumed without a redraw. treeType is changed
        // along with the tree because showTreeLayer picks the tree from it at the next hero
        // notice; a stale value would throw the player back to the other tab.
        if (treeType != 0) {
            treeType = 0;
            showSkillTreeLayer();
        }
        return true;
    }
    if (monsterTab != nullptr && ui_is_clicked(monsterTab, touch)) {
        if (treeType != 1) {
            treeType = 1;
            showMonsterTreeLayer();
        }
        return true;
    }
    return false;
}

// The hero wait turns its spinner and ends at its time-out itself.
void LordSkillLayer::update(float /*elapsed*/) {}
