#pragma once
// The first-purchase window, as the chest opens it: no layout, no reward
// items, no image loader, and a frame counter at 0 until its content is
// filled with the shop screens. GL thread only.

#include <cstdint>
#include <vector>

#include "View/Window/AbstractWindowWidget.h"

class FirstPurchaseWindowWidget : public AbstractWindowWidget {
public:
    static FirstPurchaseWindowWidget* create();
    bool init() override;

    engine::Widget* getRootWidget() const { return rootWidget_; }
    const std::vector<engine::Widget*>& getRewardItems() const { return rewardItems_; }
    int32_t getFrameCounter() const { return frameCounter_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* rewardItemsWidget_ = nullptr;
    void* imageLoader_ = nullptr;
    std::vector<engine::Widget*> rewardItems_;
    int32_t frameCounter_ = 0;
};
