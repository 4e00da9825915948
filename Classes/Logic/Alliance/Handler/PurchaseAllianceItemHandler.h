#pragma once
// A purchase from the shop ("epuai"): with "inventory" the loyalty points and
// the stock are replaced, then "ui_alliance_shop_inventory_updated" (bare)
// and "ui_purchase_alliance_item_ok" (with the answer) are posted; without
// it neither. A refusal posts "ui_purchase_alliance_item_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PurchaseAllianceItemHandler : public AnswerHandler<PurchaseAllianceItemHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PurchaseAllianceItemHandler>;
    PurchaseAllianceItemHandler() = default;
};
