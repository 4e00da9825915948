#pragma once
// The rich gift pack, as a shop row or as a window of the popup host. In the
// window the top part's "Button_close" closes it; "Button_more" runs
// onMoreClicked with the shown row record, "Button_buy" runs onBuyClicked
// with the pack id. The pack's data and contents come with the shop screens.
// GL thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Text;
class Touch;
}  // namespace engine
class RechargeImageLoader;

class RechargeRichBagWidget : public UIWidget {
public:
    static RechargeRichBagWidget* create();
    bool init() override;

    static constexpr const char* kUpperLayout = "new/recharge_new02_1";
    static constexpr const char* kLowerLayout = "new/recharge_new03_1";

    // The window form, filled at once.
    void updateBagWindowImmediately(int giftBagId);
    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);
    int getGiftBagId() const { return giftBagId_; }
    bool isWindowFilled() const { return filledImmediately_; }
    engine::Widget* getUpperPart() const { return upperPart_; }
    engine::Widget* getLowerPart() const { return lowerPart_; }

    std::function<void(const RechargeContainerItemWidget::ItemInfo&)> onMoreClicked =
        [](const RechargeContainerItemWidget::ItemInfo&) {};
    std::function<void(int)> onBuyClicked = [](int) {};

private:
    engine::Widget* packItems_ = nullptr;
    engine::Widget* upperPart_ = nullptr;
    engine::Widget* lowerPart_ = nullptr;
    engine::Widget* moreButton_ = nullptr;
    engine::Widget* buyButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Text* numberLabel_ = nullptr;
    RechargeContainerItemWidget::ItemInfo itemInfo_;
    std::shared_ptr<RechargeImageLoader> imageLoader_;
    int giftBagId_ = 0;
    int64_t frameCounter_ = 0;
    bool filledImmediately_ = false;
};
