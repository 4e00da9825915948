#pragma once
// The purchase success window, opened by the purchase answer ("eps"): the
// gems credited in large digits, then what came with them (see
// RechargeResultWindowWidget). GL thread only.

#include "View/Recharge/RechargeResultWindowWidget.h"

namespace engine {
class BitmapFontLabel;
}

class RechargeSuccessWindowWidget : public RechargeResultWindowWidget {
public:
    // Null when the window cannot be made.
    static RechargeSuccessWindowWidget* create();
    // The answer: "diamond", "reward_content", "alliance_gift".
    void rechargeSuccess(const engine::ValueMap& answer);

    int getDiamond() const { return diamond_; }
    engine::BitmapFontLabel* getDiamondLabel() const { return diamondLabel_; }

protected:
    RechargeSuccessWindowWidget() = default;
    void doUpdate() override;

private:
    engine::BitmapFontLabel* diamondLabel_ = nullptr;
    int diamond_ = 0;
};
