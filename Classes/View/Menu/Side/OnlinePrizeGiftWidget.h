#pragma once
// The online prize chest of the HUD: a countdown panel while the prize's time
// runs; when it is up the widget reports the completion ("opc") once for that
// end time and waits, the chest greyed, until the answer, a refusal or a
// time-out ends the waiting; then the chest shakes and a tap opens the claim
// (or, for the binding prize without a bound account, the binding) dialog.
// A successful claim opens the chest and the next countdown, stored by the
// claim's answer, closes it again.
// GL thread only.

#include <cstdint>

#include "View/RequestWait.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class SkeletonNode;
class Touch;
}  // namespace engine

class OnlinePrizeGiftWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/building_ui_icon_left_1";
    static constexpr const char* kAnimation = "main_chest";

    static OnlinePrizeGiftWidget* create();
    ~OnlinePrizeGiftWidget() override;
    bool init() override;
    void update(float delta) override;
    bool onClick(engine::Touch* touch);

    void onGiftStatusUpdated(const engine::Notice& object);
    void onGiftRewardUpdated(const engine::Notice& object);
    void onGiftRewardError(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Widget* getCountdownPanel() const { return countdownPanel_; }
    engine::SkeletonNode* getGiftArmature() const { return giftArmature_; }
    int32_t getFrameCounter() const { return frameCounter_; }
    bool isWaitingForCompletion() const { return completionWait_.isWaiting(); }

private:
    void initGiftCountdown();
    void updateGift();
    void updateGiftArmature(bool playClosing);
    void endWaiting();

    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* countdownPanel_ = nullptr;
    engine::SkeletonNode* giftArmature_ = nullptr;
    int32_t frameCounter_ = 0;
    bool reported_ = false;
    int64_t reportedEndTime_ = 0;
    // The chest is greyed while the completion waits.
    RequestWait completionWait_;
};
