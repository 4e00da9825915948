#pragma once
// The purchase-score reward window, opened by the server's reward push
// ("ppsr"): the level reached, then what it brought (see
// RechargeResultWindowWidget). GL thread only.

#include "View/Recharge/RechargeResultWindowWidget.h"

class RechargeRewardWindowWidget : public RechargeResultWindowWidget {
public:
    // Null when the window cannot be made.
    static RechargeRewardWindowWidget* create();
    // The push: "level", "reward_content", "alliance_gift".
    void showRechargeReward(const engine::ValueMap& push);

    int getLevel() const { return level_; }

protected:
    RechargeRewardWindowWidget() = default;
    void doUpdate() override;

private:
    int level_ = 0;
};
