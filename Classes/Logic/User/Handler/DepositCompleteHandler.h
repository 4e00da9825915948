#pragma once
// The answer to "dc": with "bank_queue" the gold store deposit record reads
// it, then "ui_gold_store_deposit_completed" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DepositCompleteHandler : public ResponseHandler {
public:
    static std::shared_ptr<DepositCompleteHandler> getInstance();

    DepositCompleteHandler(const DepositCompleteHandler&) = delete;
    DepositCompleteHandler& operator=(const DepositCompleteHandler&) = delete;
    virtual ~DepositCompleteHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    DepositCompleteHandler() = default;
};
