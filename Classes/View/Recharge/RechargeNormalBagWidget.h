#pragma once
// The shop row of a normal gift pack: its name, bonus line, gems, local
// price, the time left (every tenth frame), its first three contents,
// "Button_more" (the pack window) and "Button_buy". GL thread only.

#include <cstdint>
#include <functional>

#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class BitmapFontLabel;
class Touch;
class Widget;
}  // namespace engine
class RechargeBagItemsWidget;

class RechargeNormalBagWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/recharge_new06_1";
    // Contents a row shows.
    static constexpr std::size_t kRowContents = 3;

    static RechargeNormalBagWidget* create();
    bool init() override;
    void update(float seconds) override;

    // Nothing for a pack no longer held: the row keeps what it showed.
    void updateBag(const RechargeContainerItemWidget::ItemInfo& info);
    void updateTime();
    bool onClick(engine::Touch* touch);

    std::function<void(const RechargeContainerItemWidget::ItemInfo&)> onMoreClicked =
        [](const RechargeContainerItemWidget::ItemInfo&) {};
    std::function<void(int)> onBuyClicked = [](int) {};

    engine::Widget* getLayoutWidget() const { return layoutWidget; }
    engine::BitmapFontLabel* getDiamondLabel() const { return diamondLabel; }
    RechargeBagItemsWidget* getBagItemsWidget() const { return bagItemsWidget; }
    const RechargeContainerItemWidget::ItemInfo& getItemInfo() const { return itemInfo; }

protected:
    RechargeNormalBagWidget() = default;

private:
    RechargeBagItemsWidget* bagItemsWidget = nullptr;
    engine::Widget* layoutWidget = nullptr;
    engine::BitmapFontLabel* diamondLabel = nullptr;
    RechargeContainerItemWidget::ItemInfo itemInfo;
    int64_t frameCount = 0;
};
