#pragma once
// A purchase from the shop ("epuai"): with "inventory" the loyalty points and
// the stock are replaced, then "ui_alliance_shop_inventory_updated" (bare)
// and "ui_purchase_alliance_item_ok" (with the answer) are posted; without
// it neither. A refusal posts "ui_purchase_alliance_item_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PurchaseAllianceItemHandler : public ResponseHandler {
public:
    static std::shared_ptr<PurchaseAllianceItemHandler> getInstance();

    PurchaseAllianceItemHandler(const PurchaseAllianceItemHandler&) = delete;
    PurchaseAllianceItemHandler& operator=(const PurchaseAllianceItemHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~PurchaseAllianceItemHandler();

private:
    PurchaseAllianceItemHandler() = default;
};
