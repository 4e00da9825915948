#pragma once
// The answer to "ps": the account's highest purchase price follows
// "purchase_price_max", "ui_exchange_ok" is posted with the answer, the info
// and sound events "ui_exchange_sound" are queued and the purchase is logged
// for analytics. A refusal posts "ui_exchange_error" with the answer.
// GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PurchaseSuccessHandler : public ResponseHandler {
public:
    static std::shared_ptr<PurchaseSuccessHandler> getInstance();

    PurchaseSuccessHandler(const PurchaseSuccessHandler&) = delete;
    PurchaseSuccessHandler& operator=(const PurchaseSuccessHandler&) = delete;
    virtual ~PurchaseSuccessHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PurchaseSuccessHandler() = default;
};
