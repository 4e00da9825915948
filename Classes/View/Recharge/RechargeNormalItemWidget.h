#pragma once
// The shop row of a plain gem pack: its gem picture, the number of gems,
// the local price and "Button_bt", which buys the pack. GL thread only.

#include <functional>

#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class BitmapFontLabel;
class Touch;
class Widget;
}  // namespace engine

class RechargeNormalItemWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/Recharge_new01_1";
    static constexpr const char* kNumberFont = "fonts/recharge_num.fnt";

    static RechargeNormalItemWidget* create();
    bool init() override;

    // Nothing for a pack no longer held: the row keeps what it showed.
    void updateItem(const RechargeContainerItemWidget::ItemInfo& info);
    bool onClick(engine::Touch* touch);

    std::function<void(int)> onBuyClicked = [](int) {};

    engine::Widget* getLayoutWidget() const { return layoutWidget; }
    engine::BitmapFontLabel* getDiamondLabel() const { return diamondLabel; }
    const RechargeContainerItemWidget::ItemInfo& getItemInfo() const { return itemInfo; }

protected:
    RechargeNormalItemWidget() = default;

private:
    engine::Widget* layoutWidget = nullptr;
    engine::BitmapFontLabel* diamondLabel = nullptr;
    RechargeContainerItemWidget::ItemInfo itemInfo;
};
