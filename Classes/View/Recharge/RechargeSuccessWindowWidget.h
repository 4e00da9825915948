#pragma once
// The purchase success window, opened by the server's answer to a purchase.
// Drawn content comes with its screens: the window keeps what it was filled
// with and closes on a tap.

#include <string>

#include "View/Window/PayloadWindowWidget.h"

class RechargeSuccessWindowWidget : public PayloadWindowWidget {
public:
    // Null when the window cannot be made.
    static RechargeSuccessWindowWidget* create();
    // The answer: "diamond", "reward_id", "reward_content", "alliance_gift",
    // "gift_id", "gift_nums".
    void rechargeSuccess(const engine::ValueMap& answer) { setPayload(answer); }
};
