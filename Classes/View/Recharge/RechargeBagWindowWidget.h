#pragma once
// The window of one gift pack, shown by the popup host, which closes it on
// "Button_close". "Button_buy" runs onConfirm, the callback updateBag gives.
// The pack's contents and texts come with the shop screens. GL thread only.

#include <cstdint>
#include <functional>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class RechargeBagWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/recharge_new07_1";

    static RechargeBagWindowWidget* create();
    bool init() override;

    void updateBag(int giftBagId, std::function<void()> onConfirm);
    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);
    int getGiftBagId() const { return giftBagId_; }

    std::function<void()> onConfirm = [] {};

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* packItems_ = nullptr;
    engine::Widget* rootWidget_ = nullptr;
    int giftBagId_ = 0;
    int64_t frameCounter_ = 0;
};
