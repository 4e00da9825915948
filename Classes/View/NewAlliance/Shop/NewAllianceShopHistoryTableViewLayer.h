#pragma once
// The list of the shop history screen: the members' contributions ("gamps")
// or the shop's purchases ("gasph"), each list with a wait of its own and
// one request of it out at a time, the list shown under a turning spinner.
// A wait ends on its list's answer, its error answer or its time-out (an
// empty list with its tip then, when it is the list shown); an answer of the
// other list is dropped.
//
// Made by create() (null when init fails); a child of the history screen. GL thread only.

#include <cstdint>

#include "Constants/ui/widget_util.h"
#include "core/Notice.h"
#include "ui/Widget.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"

namespace engine {
class Sprite;
}

class NewAllianceShopHistoryTableViewLayer : public TableViewLayer {
public:

    static NewAllianceShopHistoryTableViewLayer* create();
    NewAllianceShopHistoryTableViewLayer() = default;
    ~NewAllianceShopHistoryTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void initMemberContributionData();
    void initPurchaseHistoryData();
    void onMemberContributionDataUpdated(const engine::Notice& object);
    void onPurchaseHistoryDataUpdated(const engine::Notice& object);
    void resetTableViewLayer(int count);

    bool isRequestingList() const { return waitOf(isPurchaseList).isWaiting(); }
    // The last wait ended without the list (error answer or time-out).
    bool hasFailed() const { return failed; }
    bool showsPurchaseList() const { return isPurchaseList; }
    int getRowCount() const { return rowCount; }
    engine::Sprite* getSpinner() const { return waitOf(isPurchaseList).getSpinner(); }
    engine::Widget* getEmptyTipWidget() const { return emptyTipWidget; }

private:
    void startRequest(bool purchases);
    void endRequest(bool purchases, bool answered);
    RequestWait& waitOf(bool purchases) { return purchases ? purchaseWait : contributionWait; }
    const RequestWait& waitOf(bool purchases) const { return purchases ? purchaseWait : contributionWait; }

    int rowCount = 0;
    engine::Widget* emptyTipWidget = nullptr;
    bool isPurchaseList = false;
    bool failed = false;
    // Each list's request, under the turning frame in the table's middle.
    RequestWait contributionWait{RequestWait::Spinner::Centred};
    RequestWait purchaseWait{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
