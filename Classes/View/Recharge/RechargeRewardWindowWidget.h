#pragma once
// The purchase-score reward window, opened by the server's reward push.
// Drawn content comes with its screens: the window keeps what it was filled
// with and closes on a tap.

#include <string>

#include "View/Window/PayloadWindowWidget.h"

class RechargeRewardWindowWidget : public PayloadWindowWidget {
public:
    // Null when the window cannot be made.
    static RechargeRewardWindowWidget* create();
    // The push: "reward_id", "level", "reward_content", "alliance_gift",
    // "gift_id", "gift_nums".
    void showRechargeReward(const engine::ValueMap& push) { setPayload(push); }
};
