#pragma once
// The answer to "d": with "bank_queue" the gold store deposit record reads
// it, then "ui_gold_store_deposit_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DepositHandler : public ResponseHandler {
public:
    static std::shared_ptr<DepositHandler> getInstance();

    DepositHandler(const DepositHandler&) = delete;
    DepositHandler& operator=(const DepositHandler&) = delete;
    virtual ~DepositHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    DepositHandler() = default;
};
