#pragma once
// The first-purchase chest of the HUD: the chest's movement tells the offer's
// state ("box_get" when the reward waits, "box_close" otherwise, hidden
// without an offer), a panel counts down to the offer's expiry every tenth
// frame, and a tap on the chest opens the first-purchase window centred.
// GL thread only.

#include <cstdint>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class SkeletonNode;
class Touch;
}  // namespace engine

class FirstPurchaseGiftWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/building_ui_icon_left_1";
    static constexpr const char* kAnimation = "box_first";

    static FirstPurchaseGiftWidget* create();
    ~FirstPurchaseGiftWidget() override;
    bool init() override;
    void update(float delta) override;
    bool onClick(engine::Touch* touch);
    void onGiftStatusUpdated(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Widget* getCountdownPanel() const { return countdownPanel_; }
    engine::SkeletonNode* getGiftArmature() const { return giftArmature_; }

private:
    void initGiftCountdown();
    void updateGift();
    void updateGiftArmature(bool unused);

    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* countdownPanel_ = nullptr;
    engine::SkeletonNode* giftArmature_ = nullptr;
    int32_t frameCounter_ = 0;
};
