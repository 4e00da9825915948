/*
 * Copies page 0 of the help data into rows, moves the player's own requests to the front and lets
 * the table build a widget for each row. The table callbacks read rows, not the page, so
 * updateHelp() has to run before new data shows. A tap goes the other way: onClick() finds the
 * touched widget, looks up its id in the current page and hands the wait a closure that sends the
 * help. The wait ends through onHelpUpdated() on success, or by the error notice registered in
 * init().
 */
#include "View/NewAlliance/Help/NewAllianceHelpTableViewLayer.h"

#include <algorithm>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpWidget.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

NewAllianceHelpTableViewLayer* NewAllianceHelpTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceHelpTableViewLayer());
}

NewAllianceHelpTableViewLayer::~NewAllianceHelpTableViewLayer() {
    // The closure registered in init() captures this, so it must be gone before the object is.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool NewAllianceHelpTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onHelpUpdated(object); }, notice::kUiDoAllianceHelpOk);
    // The success notice is not listed here because the observer above already reports it through
    // answered().
    helpWait.endOn({}, {notice::kUiDoAllianceHelpError});
    // The borders and the cell size are filled in before initTableView() sets up the table.
    topBorder = getUIResourceMenuHeight() + NewAllianceHelpLayer::kPanelHeight;
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kCellHeight;
    initTableView();
    addEmptyTipWidget(this, &pool, emptyTip, "135153");
    return true;
}

void NewAllianceHelpTableViewLayer::updateHelp() {
    rows.clear();
    rows.shrink_to_fit();
    const std::shared_ptr<AllianceHelpPageData> page = AllianceDataManager::getInstance()->getHelpPageData();
    if (page == nullptr) return;
    rows = page->getPage(0);
    const std::string player = GameUser::getInstance()->getId();
    // A null entry counts as not the player's, so the sort can compare it without dereferencing
    // it.
    const auto own = [&player](const std::shared_ptr<AllianceHelpData>& help) {
        return help != nullptr && help->getUserId() == player;
    };
    // The stable sort keeps the page's order inside both groups: other A, own B, other C, own D
    // becomes B, D, A, C. It works on the copy in rows, so the page keeps its own order.
    std::stable_sort(rows.begin(), rows.end(),
                     [&own](const auto& a, const auto& b) { return own(a) && !own(b); });
    if (emptyTip != nullptr) emptyTip->setVisible(rows.empty());
    resetTableView();
}

ssize_t NewAllianceHelpTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Widget* NewAllianceHelpTableViewLayer::createItem(int32_t /*index*/) {
    return NewAllianceHelpWidget::create();
}

engine::TableCell* NewAllianceHelpTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // An index outside rows still yields an empty cell, so the table gets a cell and the vector is
    // not read out of bounds.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) {
        ENGINE_ASSERT_LOG();
        return engine::TableCell::create();
    }
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    auto* row = dynamic_cast<NewAllianceHelpWidget*>(item);
    const std::shared_ptr<AllianceHelpData>& help = rows[static_cast<std::size_t>(idx)];
    if (row != nullptr) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        row->setVisible(true);
        row->setTag(kItemTag);
        // onClick() later matches this id against the page to find the request behind the row.
        if (help != nullptr) row->setDataIndex(help->getId());
        row->updateHelp(help);
    }
    return cell != nullptr ? cell : engine::TableCell::create();
}

bool NewAllianceHelpTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr) return false;
    for (const auto& entry : visibleItems) {
        auto* row = dynamic_cast<NewAllianceHelpWidget*>(entry.second);
        if (row == nullptr || !ui_is_clicked(row, touch)) continue;
        engine::Widget* layout = row->getRowLayout();
        // A tap beside the button, or one made while a help is still out, is consumed here without
        // sending a request.
        if (layout == nullptr || !ui_child_button_is_clicked(layout, NewAllianceHelpWidget::Names::kHelp, touch) ||
            helpWait.isWaiting()) {
            return true;
        }
        const std::shared_ptr<AllianceHelpPageData> page = AllianceDataManager::getInstance()->getHelpPageData();
        if (page == nullptr || page->getPage(0).empty()) return true;
        std::shared_ptr<AllianceHelpData> match;
        // rows may be older than the page, so the id is looked up in the page itself. Should two
        // entries carry the same id, the later one is taken.
        for (const auto& help : page->getPage(0)) {
            if (help != nullptr && help->getId() == row->getDataIndex()) match = help;
        }
        if (match == nullptr) continue;
        const int32_t id = match->getId();
        // The closure holds a copy of the id, so it does not depend on the row or the record still
        // being there when it runs.
        helpWait.start(ui_get_child_button(layout, NewAllianceHelpWidget::Names::kHelp), [id] {
            if (AllianceManager* manager = AllianceManager::getInstance()) manager->doAllianceHelp(id, 0);
        });
        return true;
    }
    return false;
}

void NewAllianceHelpTableViewLayer::onHelpUpdated(const engine::Notice& /*object*/) { helpWait.answered(); }
