#pragma once
// The shop's purchase history ("egasph"): with "history" the stored history
// is replaced, then "ui_get_alliance_shop_purchase_history_ok" is posted
// bare. A refusal posts "ui_get_alliance_shop_purchase_history_error" with
// the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceShopPurchaseHistoryHandler : public AnswerHandler<GetAllianceShopPurchaseHistoryHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceShopPurchaseHistoryHandler>;
    GetAllianceShopPurchaseHistoryHandler() = default;
};
