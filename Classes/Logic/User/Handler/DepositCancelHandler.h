#pragma once
// The answer to "cd": with "bank_queue" the gold store deposit record reads
// it, then "ui_gold_store_deposit_canceled" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DepositCancelHandler : public ResponseHandler {
public:
    static std::shared_ptr<DepositCancelHandler> getInstance();

    DepositCancelHandler(const DepositCancelHandler&) = delete;
    DepositCancelHandler& operator=(const DepositCancelHandler&) = delete;
    virtual ~DepositCancelHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    DepositCancelHandler() = default;
};
