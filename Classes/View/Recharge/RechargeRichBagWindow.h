#pragma once
// The rich pack card as a full-screen popup window, opened by the shop
// banner: always the window form, with missing pictures and texts fetched
// and their placeholders shown meanwhile. The top part's "Button_close"
// closes it; "Button_buy" runs onBuyClicked with the pack id while the pack
// is still held (a tap on it is spent either way). Analytics: the screen
// "recharge" from init, paused when the window goes. GL thread only.

#include <functional>
#include <memory>

#include "View/Window/AbstractWindowWidget.h"

class AsyncImageLoader;
class RechargeRichBagWidget;

class RechargeRichBagWindow : public AbstractWindowWidget {
public:
    static RechargeRichBagWindow* create();
    ~RechargeRichBagWindow() override;
    bool init() override;

    // The shop sheet loaded at once, then the card for the pack; nothing for
    // a pack not held.
    void updateBagWindowImmediately(int giftBagId);
    // The same once the shop sheet has loaded.
    void updateBagWindow(int giftBagId);

    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);
    bool onClickAndClose(engine::Touch* touch) override { return canBeClosed(touch); }
    bool onClickAndStay(engine::Touch* touch) override { return onClick(touch); }

    int getGiftBagId() const;
    RechargeRichBagWidget* getCard() const { return card_; }

    std::function<void(int)> onBuyClicked = [](int) {};

protected:
    RechargeRichBagWindow() = default;

private:
    void fitCard();

    RechargeRichBagWidget* card_ = nullptr;
    // Goes with the window: a load still pending then never fills it.
    std::shared_ptr<AsyncImageLoader> imageLoader_;
};
