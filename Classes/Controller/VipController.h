#pragma once
// The VIP rules several screens share: the range of VIP levels, the check
// that stops VIP points being added at the top level, and the promotion by
// item (with the item: its use confirmation, whose yes sends "vp"; without:
// an alert whose button opens the shop). Made on first use, not at start-up.
// GL thread only.

#include "base/RefCounted.h"

class VipController : public engine::RefCounted {
public:
    // The recharge source of the shop opened from the promotion alert.
    static constexpr int kPromotionRechargeSource = 8;

    // Made once on first call; null only when it could not be allocated.
    static VipController* getInstance();

    VipController(const VipController&) = delete;
    VipController& operator=(const VipController&) = delete;

    bool init() { return true; }
    static int getMinLevel() { return 1; }
    // The number of VIP level records.
    static int getMaxLevel();
    // The highest level the VIP screens page to.
    static int getMaxViewLevel() { return getMaxLevel() + 2; }
    // True (with the "W600020" alert shown) when the player is at the top
    // level and the points must not be added; false without a VIP record.
    bool checkCanAddVipPoints();
    void showPromotionWindow(int itemId);

private:
    VipController() = default;
};
