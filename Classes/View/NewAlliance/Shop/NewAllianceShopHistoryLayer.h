#pragma once
// The history of the alliance shop: two tabs, the members' contributions
// ("Panel_4", shown first) and the shop's purchases ("Panel_5"), a column
// header whose captions follow the tab, and the list of the tab. Choosing a
// tab asks for its list; choosing the tab shown asks again only when its last
// wait ended without the list. The screen reports itself requesting while the
// list waits.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "Constants/ui/widget_util.h"
#include "ui/Widget.h"
#include "View/TouchChainMiddleLayer.h"

class NewAllianceShopHistoryTableViewLayer;

class NewAllianceShopHistoryLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kTabsLayout = "new/league_main_01_shop09_1";
    static constexpr const char* kHeaderLayout = "new/league_main_01_shop10_1";

    static NewAllianceShopHistoryLayer* create();
    ~NewAllianceShopHistoryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override;

    void showMemberContributionList();
    void showPurchaseHistoryList();

    engine::Widget* getTabsWidget() const { return tabsWidget; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }
    NewAllianceShopHistoryTableViewLayer* getTableView() const { return tableView; }
    bool showsPurchaseList() const { return isPurchaseList; }

protected:
    NewAllianceShopHistoryLayer() = default;

private:
    void showList(bool purchases);

    engine::Widget* frameWidget = nullptr;
    engine::Widget* tabsWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    NewAllianceShopHistoryTableViewLayer* tableView = nullptr;
    bool isPurchaseList = false;
    WidgetPoolList pool;
};
