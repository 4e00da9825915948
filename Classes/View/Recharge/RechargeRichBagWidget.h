#pragma once
// The rich gift pack: a two-part card (picture, name, gems, bonus, limit,
// time left above; second picture, icons, description, contents, price and
// buy below). As a shop row it shows "Button_more" and three contents; as a
// window of the popup host it shows the top part's "Button_close", every
// content in a scrolling list, and stretches to the screen. Filled as a
// window it posts "ui_recharge_window_opened", and when it goes
// "ui_recharge_window_closed". Pictures come from their downloaded files
// only, unless the card is the banner's window (useDownloads), which fetches
// missing pictures and texts and posts nothing. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class BitmapFontLabel;
class Texture;
class Touch;
}  // namespace engine
class AsyncImageLoader;
class RechargeBagItemsWidget;

class RechargeRichBagWidget : public UIWidget {
public:
    static constexpr const char* kUpperLayout = "new/recharge_new02_1";
    static constexpr const char* kLowerLayout = "new/recharge_new03_1";
    static constexpr const char* kOpenedEvent = "ui_recharge_window_opened";
    static constexpr const char* kClosedEvent = "ui_recharge_window_closed";
    static constexpr const char* kSheetImage = "plist/exchange-0.pvr.ccz";
    static constexpr const char* kSheet = "plist/exchange-0.plist";

    static RechargeRichBagWidget* create();
    ~RechargeRichBagWidget() override;
    bool init() override;
    void update(float seconds) override;

    // The shop row form; nothing for a pack id below 1.
    void updateBag(const RechargeContainerItemWidget::ItemInfo& info);
    // The window form with the shop sheet loaded at once; nothing for a pack
    // not held.
    void updateBagWindowImmediately(int giftBagId);
    // The window form once the shop sheet has loaded.
    void updateBagWindow(int giftBagId);
    void doUpdateBagWindow();
    void loadingResourceFinished(engine::Texture* texture);
    void updateTopWidget(bool window);
    void updateBottomWidget(bool window);
    void arrangeWidgets();
    void updateTime();

    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);

    int getGiftBagId() const { return giftBagId_; }
    bool isWindowFilled() const { return opened_; }
    engine::Widget* getUpperPart() const { return upperPart_; }
    engine::Widget* getLowerPart() const { return lowerPart_; }
    RechargeBagItemsWidget* getItemsWidget() const { return packItems_; }
    engine::BitmapFontLabel* getDiamondLabel() const { return numberLabel_; }

    std::function<void(const RechargeContainerItemWidget::ItemInfo&)> onMoreClicked =
        [](const RechargeContainerItemWidget::ItemInfo&) {};
    std::function<void(int)> onBuyClicked = [](int) {};

    // The banner window's card: pictures and texts fetched when missing, the
    // window fill posts nothing, its contents list is sized for that window.
    void useDownloads() { downloads_ = true; }
    // The window form without the opened notification.
    void fillWindow(int giftBagId);

protected:
    RechargeRichBagWidget() = default;

private:
    RechargeBagItemsWidget* packItems_ = nullptr;
    engine::Widget* upperPart_ = nullptr;
    engine::Widget* lowerPart_ = nullptr;
    engine::Widget* moreButton_ = nullptr;
    engine::Widget* buyButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::BitmapFontLabel* numberLabel_ = nullptr;
    RechargeContainerItemWidget::ItemInfo itemInfo_;
    std::shared_ptr<AsyncImageLoader> imageLoader_;
    int giftBagId_ = 0;
    int64_t frameCounter_ = 0;
    bool opened_ = false;
    bool downloads_ = false;
};
