#pragma once
// The reward of a VIP box (main-scene tag 20060): the box's item, material
// or gem with its icon, its name with the count and, for a material, its
// quality frame; one button closes it.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/Dialog/PopupDialogLayer.h"
#include "base/Value.h"

class VipBoxRewardDialog : public PopupDialogLayer {
public:
    static constexpr const char* kLayout = "new/Popup_window_new_07_1";

    static VipBoxRewardDialog* create();
    // The main scene's dialog, made the current screen; null without a main scene.
    static VipBoxRewardDialog* getPopupLayer();
    // Opens the dialog with the box's reward map (its "item" map: item id as
    // text to count); a map without an item leaves the window hidden.
    static void showReward(const engine::ValueMap* reward);

    void showRewardWindow(const engine::ValueMap& reward);

protected:
    VipBoxRewardDialog() : PopupDialogLayer(kLayout, 0.55f) {}

    bool onWindowClick(engine::Touch* touch) override;
    void closeLayer() override;
};
