#pragma once
// The row record of the shop list: which kind of row, which gift pack or
// product, and for a purchase score whether it is the weekly one. The row
// container widget itself comes with the shop screens. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"

class RechargeContainerItemWidget : public UIWidget {
public:
    // The kinds of shop rows.
    enum class ItemType : int {
        GoldStreak = 0,  // a purchase score
        NormalBag = 1,   // a plain gift pack
        RichBag = 2,     // a rich gift pack
        NormalItem = 3,  // a plain product
    };

    struct ItemInfo {
        ItemInfo() = default;
        ItemType type = ItemType::GoldStreak;
        int giftBagId = 0;
        std::string productId;
        bool isWeekly = false;
    };

protected:
    RechargeContainerItemWidget() = default;
};
