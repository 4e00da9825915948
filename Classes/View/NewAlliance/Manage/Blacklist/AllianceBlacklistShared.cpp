/*
 * Builds the frame and the two-tab bar, marks the tab in use, swaps two lists and supplies the
 * table behind the blacklist rows. The free functions keep no state: the caller passes its screen,
 * pool and widget pointers, and the created widgets come back through the reference parameters.
 * The table class takes its row count from rowCount and hands each tap to the rows in its cells.
 */
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistShared.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistItemWidget.h"
#include "View/ScreenParts.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Log.h"
#include "core/Director.h"
#include "ui/TableCell.h"
#include "ui/Widget.h"

namespace alliance_blacklist {

namespace {

engine::Size visibleSizeNow() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

// Shows one marker image and hides the other, so a panel never shows both. A missing panel is
// logged and skipped, and the other panel is still marked.
void markPanel(engine::Widget* tabBar, const char* panelName, bool selected) {
    engine::Widget* panel = ui_get_child_widget(tabBar, panelName);
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setVisible(panel, Tabs::kSelected, selected);
    game::ui::setVisible(panel, Tabs::kUnselected, !selected);
}

}  // namespace

// The frame sits at the bottom left and takes no touches. The tab bar hangs from the top: with a
// visible height of 1136 and a menu height of 80, its y is 1136 - 80 - 100 = 956.
void buildFrame(engine::Node* screen, WidgetPoolList* pool, engine::Widget*& frame, engine::Widget*& tabBar) {
    const engine::Size size = visibleSizeNow();
    createWidget(frame, kFrameLayout, engine::Vec2(0, 0));
    if (frame != nullptr) {
        frame->setAnchorPoint(engine::Vec2(0, 0));
        frame->setPosition(engine::Vec2(0, 0));
        frame->setContentSize(size);
        frame->setVisible(true);
        frame->setEnabled(false);
        frame->setTouchEnabled(false);
        screen->addChild(frame, 1);
    }
    addPoolWidget(screen, pool, tabBar, kTabBarLayout,
                  engine::Vec2(0, size.height - getUIResourceMenuHeight() - kTabBarOffset));
    if (tabBar == nullptr) return;
    for (const char* badge : {"Image_13", "Label_15", "Image_15", "Label_17"}) game::ui::setVisible(tabBar, badge, false);
    ui_set_text_with_arg_1(tabBar, Tabs::kPlayersTitle, "136300", "");
    ui_set_text_with_arg_1(tabBar, Tabs::kAlliancesTitle, "136301", "");
}

void markTab(engine::Widget* tabBar, bool players) {
    markPanel(tabBar, Tabs::kPlayers, players);
    markPanel(tabBar, Tabs::kAlliances, !players);
}

void showList(TouchChainNode* shown, TouchChainNode* hidden) {
    screen_parts::showList(shown, true);
    screen_parts::showList(hidden, false);
}

void placeList(TouchChainMiddleLayer* screen, TouchChainNode* list, float height, int order) {
    screen_parts::addList(screen, list, engine::Size(visibleSizeNow().width, height), order);
}

}  // namespace alliance_blacklist

ssize_t AllianceBlacklistTableBase::numberOfCellsInTableView(engine::TableView* /*table*/) { return rowCount; }

engine::Widget* AllianceBlacklistTableBase::createItem(int32_t /*index*/) { return AllianceBlacklistItemWidget::create(); }

bool AllianceBlacklistTableBase::setUpTable(float top) {
    actualHeight = viewHeight;
    topBorder = top;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = AllianceBlacklistItemWidget::kHeight;
    // The borders and cell sizes must be set before this call, which receives none of them as
    // arguments.
    initTableView();
    addEmptyTipWidget(this, &pool, emptyTip, "131501");
    return true;
}

engine::TableCell* AllianceBlacklistTableBase::rowCell(engine::TableView* table, ssize_t index,
                                                       AllianceBlacklistItemWidget** row) {
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, index, &item);
    auto* blacklistRow = dynamic_cast<AllianceBlacklistItemWidget*>(item);
    if (blacklistRow != nullptr) {
        blacklistRow->setTag(kItemTag);
        // A cell may come back with the row it held for another index, so the old callback is
        // dropped here and the caller sets the one for this index.
        blacklistRow->setClickCallback(nullptr);
    }
    if (row != nullptr) *row = blacklistRow;
    return cell != nullptr ? cell : engine::TableCell::create();
}

bool AllianceBlacklistTableBase::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        // A cell without a tagged row gives null and is passed over. The walk stops at the first
        // row that takes the tap.
        auto* row = dynamic_cast<AllianceBlacklistItemWidget*>(cell->getChildByTag(kItemTag));
        if (row != nullptr && row->onClick(touch)) return true;
    }
    return false;
}
