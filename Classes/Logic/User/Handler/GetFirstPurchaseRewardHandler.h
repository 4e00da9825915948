#pragma once
// The answer to "fpr": the first-purchase offer reads the answer, then
// "ui_first_purchase_reward_claimed" is posted with it and queued as an info
// event.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetFirstPurchaseRewardHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetFirstPurchaseRewardHandler> getInstance();

    GetFirstPurchaseRewardHandler(const GetFirstPurchaseRewardHandler&) = delete;
    GetFirstPurchaseRewardHandler& operator=(const GetFirstPurchaseRewardHandler&) = delete;
    virtual ~GetFirstPurchaseRewardHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetFirstPurchaseRewardHandler() = default;
};
