#pragma once
// The shop's purchase history ("egasph"): with "history" the stored history
// is replaced, then "ui_get_alliance_shop_purchase_history_ok" is posted
// bare. A refusal posts "ui_get_alliance_shop_purchase_history_error" with
// the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceShopPurchaseHistoryHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceShopPurchaseHistoryHandler> getInstance();

    GetAllianceShopPurchaseHistoryHandler(const GetAllianceShopPurchaseHistoryHandler&) = delete;
    GetAllianceShopPurchaseHistoryHandler& operator=(const GetAllianceShopPurchaseHistoryHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceShopPurchaseHistoryHandler();

private:
    GetAllianceShopPurchaseHistoryHandler() = default;
};
