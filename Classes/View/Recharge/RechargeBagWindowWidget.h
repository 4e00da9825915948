#pragma once
// The window of one gift pack, shown by the popup host, which closes it on
// "Button_close": the pack's whole contents, its local price, the time left
// (refreshed every tenth frame) and "Button_buy", which runs the callback
// updateBag gives. Opened for a pack no longer held, it offers nothing to
// buy. GL thread only.

#include <cstdint>
#include <functional>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class RechargeBagItemsWidget;

class RechargeBagWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/recharge_new07_1";
    // Room above and below the contents list.
    static constexpr float kTopMargin = 200;
    static constexpr float kListMargin = 180;

    static RechargeBagWindowWidget* create();
    bool init() override;
    void update(float seconds) override;

    void updateBag(int giftBagId, std::function<void()> onConfirm);
    void updateTime();
    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);
    int getGiftBagId() const { return giftBagId_; }

    std::function<void()> onConfirm = [] {};

    engine::Widget* getRootWidget() const { return rootWidget_; }
    RechargeBagItemsWidget* getItemsWidget() const { return packItems_; }

private:
    RechargeBagItemsWidget* packItems_ = nullptr;
    engine::Widget* rootWidget_ = nullptr;
    int giftBagId_ = 0;
    int64_t frameCounter_ = 0;
};
