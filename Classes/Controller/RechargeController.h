#pragma once
// The one entry through which the shop buys a pack with real money, and the
// two windows that follow a purchase: the success window on "ui_exchange_ok"
// (the server's answer to the purchase) and the purchase-score reward window
// on "exchange_purchase_score_reward_updated" (its push). A device without
// store support or a store that is not connected gets an alert and no
// payment starts; otherwise the pack goes to the host's store through the
// platform bridge, which reports back outside this class. GL thread only.
//
// Use: RechargeController::getInstance()->buyProduct(packId)

#include <memory>

#include "base/RefCounted.h"
#include "core/Notice.h"

class GiftBagData;

class RechargeController : public engine::RefCounted {
public:

    // Made once on first call (then init); null only when it could not be
    // allocated.
    static RechargeController* getInstance();

    ~RechargeController() override;
    RechargeController(const RechargeController&) = delete;
    RechargeController& operator=(const RechargeController&) = delete;

    bool init();
    // The shop store's pack of the id; nothing for an id it does not hold.
    void buyProduct(int packId);
    void buyProduct(const std::shared_ptr<GiftBagData>& pack);
    void onRechargeRewardUpdated(const engine::Notice& object);
    void onPurchaseSuccess(const engine::Notice& object);

private:
    RechargeController() = default;
};
