#pragma once
// The answer to "fps": the first-purchase offer reads the answer, then
// "ui_first_purchase_status_updated" is posted with it.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetFirstPurchaseStatusHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetFirstPurchaseStatusHandler> getInstance();

    GetFirstPurchaseStatusHandler(const GetFirstPurchaseStatusHandler&) = delete;
    GetFirstPurchaseStatusHandler& operator=(const GetFirstPurchaseStatusHandler&) = delete;
    virtual ~GetFirstPurchaseStatusHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetFirstPurchaseStatusHandler() = default;
};
