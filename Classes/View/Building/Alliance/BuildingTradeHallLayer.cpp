/*
 * Lists the other members of the player's alliance and opens the resource help screen for the one
 * whose button is tapped. updateBuilding() either shows the join window or requests the member
 * list; the answer's notice leads through onMemberListUpdated() to doUpdateMembers(), which
 * rebuilds members and reloads the table. The table then draws its rows from members by index,
 * while taps find the member again by the id stored on the row. The AllianceHallFrame holds the
 * waiting state that decides whether an answer is used.
 */
#include "View/Building/Alliance/BuildingTradeHallLayer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/ScrollLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kRowLayout = "new/build_new_24_1";
constexpr int kTradeHallType = 101200;
constexpr float kRowWidth = 640;
constexpr float kRowHeight = 80;

// The caravan screen for the member, through the world controller's gates.
void openResourceHelp(const std::shared_ptr<AllianceMember>& member) {
    // Without a world controller the tap does nothing.
    if (WorldController* world = WorldController::getInstance()) world->showResourceHelp(member);
}

}  // namespace

// ---- Row.

BuildingTradeHallItemWidget* BuildingTradeHallItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingTradeHallItemWidget());
}

BuildingTradeHallItemWidget::~BuildingTradeHallItemWidget() = default;

bool BuildingTradeHallItemWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kRowWidth, kRowHeight));
    return true;
}

void BuildingTradeHallItemWidget::initItem() {
    setContentSize(engine::Size(kRowWidth, kRowHeight));
    // A recycled row already has its layout, so it is only shown again; loading happens once per
    // row.
    if (root != nullptr) {
        root->setVisible(true);
    } else {
        addWidget(this, root, kRowLayout, engine::Vec2(0, 0));
    }
}

void BuildingTradeHallItemWidget::updateItem(const std::shared_ptr<AllianceMember>& member) {
    initItem();
    setVisible(true);
    updateItem(root, member);
}

void BuildingTradeHallItemWidget::updateItem(engine::Widget* widget, const std::shared_ptr<AllianceMember>& member) {
    // A null member leaves the widget's present content as it is.
    if (widget == nullptr || member == nullptr) return;
    widget->setTextDataId(member->getId());
    game::ui::setPlayerHead(widget, "Image_face", member->getHead());
    game::ui::setAlliancePrivilegeImage(widget, "Image_lv", member->getPrivilege());
    // A player's own name: shown as it is, never looked up.
    game::ui::setRawText(widget, "Label_5", member->getNickname());
    game::ui::setButtonText(widget, "Button_6", "B100224");
}

// ---- Layer.

BuildingTradeHallLayer* BuildingTradeHallLayer::create() { return buildingChildLayerCreate<BuildingTradeHallLayer>(); }

BuildingTradeHallLayer::~BuildingTradeHallLayer() {
    // The observer added in init() captures this and must go before the layer does.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    members.clear();
}

bool BuildingTradeHallLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    // Leaves 45 points for the tip above the table. For example, with a view height of 1000 and a
    // child-layer border of 100, the table's top border is 145, the layer's content height is 1000
    // - 100 - 150 = 750, and the tip is placed at y = 900.
    topBorder = getBuildingChildLayerTopBorder() + 45;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = kRowHeight;
    initTableView();
    setContentSize(engine::Size(viewWidth, viewHeight - getBuildingChildLayerTopBorder() - 150));

    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(kTradeHallType);
    // The tip fills the 45 points between the top border and the table's top.
    float tipHeight = 0;
    addTipWidget(this, tipWidget, &tipHeight, engine::Vec2(0, viewHeight - getBuildingChildLayerTopBorder()),
                 desc != nullptr ? desc->getDescFunction() : "");

    // Also registers the error answers that end a wait, so it has to run before updateBuilding()
    // can start one.
    frame.addMask(engine::Size(viewWidth, viewHeight));

    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onMemberListUpdated(o); }, AllianceManager::kMemberListOk);
    return true;
}

void BuildingTradeHallLayer::updateBuilding(std::shared_ptr<Building> /*building*/) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    if (!alliance->hasAlliance()) {
        frame.showJoin();
        return;
    }
    // One request at a time: a refresh while the list is awaited sends nothing.
    frame.beginWait([alliance] {
        // The alliance id comes from the member info; without that info no request is sent.
        if (const std::shared_ptr<AllianceMemberInfo> info = alliance->getMemberInfo()) {
            AllianceManager::getInstance()->doGetAllianceMemberList(info->getAllianceId());
        }
    });
}

void BuildingTradeHallLayer::onMemberListUpdated(const engine::Notice& /*object*/) {
    // Another screen's answer while nothing is asked for leaves the list alone.
    if (!frame.isWaiting()) return;
    frame.endWait();
    // The notice is just a signal: the members are read from AllianceDataManager, not from the
    // notice.
    doUpdateMembers();
}

void BuildingTradeHallLayer::doUpdateMembers() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> info = alliance->getMemberInfo();
    // Without member info the rows shown so far stay in place.
    if (info == nullptr) return;
    const std::shared_ptr<AllianceDataManager::MemberMap> map = alliance->getMembers(info->getAllianceId());
    actualHeight = kRowHeight * static_cast<float>(map->size());
    members.clear();
    const std::string self = GameUser::getInstance()->getId();
    for (const auto& entry : *map) {
        // The player's own entry is left out, as are null entries, so the table can have fewer
        // rows than the map has members.
        if (entry.second != nullptr && entry.second->getId() != self) members.push_back(entry.second);
    }
    // The map's own order is not by name, so the rows are sorted by nickname here, before the
    // table asks for them by index.
    std::sort(members.begin(), members.end(),
              [](const std::shared_ptr<AllianceMember>& a, const std::shared_ptr<AllianceMember>& b) {
                  return a != nullptr && b != nullptr && game::ui::compareNames(a->getNickname(), b->getNickname());
              });
    // Must come last: the cell count and the cells are taken from members, which is complete and
    // sorted only now.
    resetTableView();
}

ssize_t BuildingTradeHallLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(members.size());
}

engine::TableCell* BuildingTradeHallLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The table asks only below the count; past it an empty cell keeps it whole.
    if (idx < 0 || static_cast<std::size_t>(idx) >= members.size()) return engine::TableCell::create();
    const std::shared_ptr<AllianceMember>& member = members[static_cast<std::size_t>(idx)];
    // Reuses a cell that has scrolled out of view when the table has one; everything that depends
    // on the member is therefore set again below.
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    BuildingTradeHallItemWidget* row = nullptr;
    if (cell != nullptr) {
        row = dynamic_cast<BuildingTradeHallItemWidget*>(cell->getChildByTag(kItemTag));
    } else {
        cell = engine::TableCell::create();
        if (cell == nullptr) return nullptr;
    }
    // Covers both a new cell and a reused one that carries no row, so from here on the cell holds
    // exactly one row under kItemTag.
    if (row == nullptr) {
        row = BuildingTradeHallItemWidget::create();
        if (row == nullptr) return cell;
        cell->addChild(row, 500, kItemTag);
    }
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(engine::Vec2(0, 0));
    row->setLocalZOrder(500);
    row->setVisible(true);
    row->setTag(kItemTag);
    // onClick() reads this id from the row itself. updateItem() stores the same id on the inner
    // layout widget, which is a different object, so this line is not a duplicate.
    row->setTextDataId(member != nullptr ? member->getId() : "");
    row->updateItem(member);
    return cell;
}

bool BuildingTradeHallLayer::touchesEnded(const Touches& touches, engine::Event* event) {
    JoinAllianceWindowWidget* joinWindow = frame.getJoinWindow();
    // While the join window shows, the tap goes to onClickWrapper() by this path instead of
    // through the table's own touch handling. The first touch is read only once the gate has let
    // the touches through.
    if (joinWindow != nullptr && joinWindow->isVisible() && scroll_tap::gateHolds(this, touchChainEnabled, touches)) {
        engine::Touch* touch = touches.front();
        return scroll_tap::handleTap(this, touch, [this, touch] { return onClickWrapper(touch); });
    }
    return TableViewLayer::touchesEnded(touches, event);
}

bool BuildingTradeHallLayer::onClick(engine::Touch* touch) {
    // The join window lies over the list, so it gets the tap before any row does.
    if (frame.joinWindowTakes(touch)) return true;
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    // Walks the cells now in the table's container rather than members, since rows exist only for
    // the cells the table has made.
    for (engine::Node* child : tableView->getContainer()->getChildren()) {
        auto* row = dynamic_cast<engine::Widget*>(child != nullptr ? child->getChildByTag(kItemTag) : nullptr);
        // The tap must hit both the row and its button; a tap elsewhere on the row opens nothing.
        if (row == nullptr || !ui_is_clicked(row, touch) || !ui_child_button_is_clicked(row, "Button_6", touch)) {
            continue;
        }
        for (const std::shared_ptr<AllianceMember>& member : members) {
            // Matching by id rather than by index keeps the row tied to its member even if members
            // has been sorted anew. If the id is no longer in the list, the search goes on with
            // the next cell and may end in false.
            if (member == nullptr || member->getId() != row->getTextDataId()) continue;
            openResourceHelp(member);
            return true;
        }
    }
    return false;
}
