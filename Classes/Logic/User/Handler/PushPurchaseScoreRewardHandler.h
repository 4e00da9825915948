#pragma once
// The push "ppsr": "exchange_purchase_score_reward_updated" with the push as
// its object; nothing is stored.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushPurchaseScoreRewardHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushPurchaseScoreRewardHandler> getInstance();

    PushPurchaseScoreRewardHandler(const PushPurchaseScoreRewardHandler&) = delete;
    PushPurchaseScoreRewardHandler& operator=(const PushPurchaseScoreRewardHandler&) = delete;
    virtual ~PushPurchaseScoreRewardHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushPurchaseScoreRewardHandler() = default;
};
