/*
 * Lays out the history screen from the top down, tab bar, column header, then list, and turns taps
 * on the bar into a change of list. Both init() and onClick() end in showList(), which repaints
 * the tabs, writes the captions and then decides whether the list has to ask for its data. The
 * list is made on the first pass through showList() and kept from then on. isPurchaseList
 * remembers the tab last asked for, and it is compared with the new choice before it is
 * overwritten.
 */
#include <new>

#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryTableViewLayer.h"
#include "View/NewAlliance/NewAllianceFrame.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

NewAllianceShopHistoryLayer* NewAllianceShopHistoryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopHistoryLayer());
}

NewAllianceShopHistoryLayer::~NewAllianceShopHistoryLayer() = default;

bool NewAllianceShopHistoryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135132");
    const float h = visibleSize.height;
    const float menu = getUIResourceMenuHeight();
    const float tabs = getLeagueMain01Shop09Height();
    alliance_frame::add(this, frameWidget, visibleSize);
    addPoolWidget(this, &pool, tabsWidget, kTabsLayout, engine::Vec2(0, h - menu - tabs));
    if (tabsWidget != nullptr) {
        game::ui::setText(tabsWidget, "Label_17", "135400");
        game::ui::setText(tabsWidget, "Label_18", "135401");
    }
    // The header hangs 85 below the tab bar, and showList() uses the same 85 for the list's height
    // and top border, so these places must change together. With a height of 960, a menu of 80 and
    // tabs of 50, the header sits at 745.
    addPoolWidget(this, &pool, headerWidget, kHeaderLayout, engine::Vec2(0, h - menu - tabs - 85));
    if (headerWidget != nullptr) headerWidget->setLocalZOrder(499);
    showMemberContributionList();
    return true;
}

// A hit on a panel returns true even when showList() then finds nothing new to ask for.
bool NewAllianceShopHistoryLayer::onClick(engine::Touch* touch) {
    if (tabsWidget == nullptr) return false;
    if (ui_child_is_clicked(tabsWidget, "Panel_4", touch)) {
        showMemberContributionList();
        return true;
    }
    if (ui_child_is_clicked(tabsWidget, "Panel_5", touch)) {
        showPurchaseHistoryList();
        return true;
    }
    return false;
}

// Before the list exists nothing can be waiting, so the answer is false.
bool NewAllianceShopHistoryLayer::isSelfRequesting() {
    return tableView != nullptr && tableView->isRequestingList();
}

void NewAllianceShopHistoryLayer::showMemberContributionList() { showList(false); }

void NewAllianceShopHistoryLayer::showPurchaseHistoryList() { showList(true); }

void NewAllianceShopHistoryLayer::showList(bool purchases) {
    if (tabsWidget != nullptr) {
        engine::Widget* first = ui_get_child_widget(tabsWidget, "Panel_4");
        engine::Widget* second = ui_get_child_widget(tabsWidget, "Panel_5");
        if (first == nullptr || second == nullptr) {
            // A missing panel costs the highlight alone: the captions and the list below still
            // switch.
            ENGINE_ASSERT_LOG();
        } else {
            // The two panels name their images differently. For contributions the first shows
            // Image_5 and the second Image_10; for purchases the first shows Image_6 and the
            // second Image_5.
            game::ui::setVisible(first, "Image_6", purchases);
            game::ui::setVisible(first, "Image_5", !purchases);
            game::ui::setVisible(second, "Image_5", purchases);
            game::ui::setVisible(second, "Image_10", !purchases);
        }
    }
    const float h = visibleSize.height;
    const float menu = getUIResourceMenuHeight();
    const float tabs = getLeagueMain01Shop09Height();
    if (headerWidget != nullptr) {
        game::ui::setText(headerWidget, "Label_4", purchases ? "135400" : "135402");
        game::ui::setText(headerWidget, "Label_5", "135403");
        game::ui::setText(headerWidget, "Label_6", purchases ? "135406" : "135404");
        game::ui::setText(headerWidget, "Label_7", purchases ? "135407" : "135405");
        headerWidget->setPosition(engine::Vec2(0, h - menu - tabs - 85));
    }
    // The tab shown is asked again only when its last wait came back empty-handed.
    if (tableView != nullptr && isPurchaseList == purchases &&
        (tableView->isRequestingList() || !tableView->hasFailed())) {
        return;
    }
    // Both the flag and the first choice are false, so it is the null list that lets the very
    // first request through the test above. If create() fails, the flag stays as it was and the
    // next tap tries again.
    if (tableView == nullptr) {
        tableView = NewAllianceShopHistoryTableViewLayer::create();
        if (tableView == nullptr) return;
        screen_parts::addList(this, tableView, engine::Size(visibleSize.width, h - menu - tabs - 85));
    }
    // Set ahead of the request, whose first step reloads the table. The cast drops the fraction:
    // 80.5 + 50 + 85 gives 215.
    tableView->setTopBorder(static_cast<int32_t>(menu + tabs + 85));
    if (purchases) tableView->initPurchaseHistoryData();
    else tableView->initMemberContributionData();
    isPurchaseList = purchases;
}
