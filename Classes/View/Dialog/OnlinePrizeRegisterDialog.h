#pragma once
// The binding prize (main-scene tag 20050): a guest is asked to bind the
// account and the button opens the account choice in its create mode; a
// bound player claims the prize ("gopr") as on the online prize dialog, the
// claim ending on its answer, its refusal or its 30-s time-out.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/Dialog/PopupDialogLayer.h"

class OnlinePrizeRegisterDialog : public PopupDialogLayer {
public:
    static constexpr const char* kLayout = "new/register_new_18_1";

    // What the window offers.
    enum Mode : int {
        NONE = 0,      // not filled yet
        REGISTER = 1,  // a guest account: bind it first
        CLAIM = 2,     // a bound account: claim the prize
    };

    static OnlinePrizeRegisterDialog* create();
    ~OnlinePrizeRegisterDialog() override;
    // The main scene's dialog, made the current screen; null without a main scene.
    static OnlinePrizeRegisterDialog* getPopupLayer();
    static void showReward();

    bool init() override;
    void showRewardWindow();
    int getMode() const { return mode; }
    void onOnlinePrizeUpdated();

protected:
    OnlinePrizeRegisterDialog() : PopupDialogLayer(kLayout, 0.55f) {}

    void updateForUnregisted();
    void updateForUnclaim();
    void doRegister();
    void doClaimReward();
    bool onWindowClick(engine::Touch* touch) override;
    void closeLayer() override;

    int mode = NONE;
    engine::Widget* claimButton = nullptr;
};
