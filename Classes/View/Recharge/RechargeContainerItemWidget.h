#pragma once
// One row of the shop list: holds the one row widget of the row's kind
// (purchase score, normal pack, rich pack or plain gem pack), swaps it when
// a reused cell shows a row of another kind, hands the list's callbacks down
// and passes taps on. Also the row record and the fixed row heights.
// GL thread only.

#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}
class GoldStreakWidget;
class RechargeNormalBagWidget;
class RechargeNormalItemWidget;
class RechargeRichBagWidget;

class RechargeContainerItemWidget : public UIWidget {
public:
    // The kinds of shop rows; the values key the heights.
    enum class ItemType : int {
        GoldStreak = 0,  // a purchase score
        NormalBag = 1,   // a plain gift pack
        RichBag = 2,     // a rich gift pack
        NormalItem = 3,  // a plain gem pack
    };

    struct ItemInfo {
        ItemInfo() = default;
        ItemInfo(ItemType type, int giftBagId, std::string productId, bool isWeekly)
            : type(type), giftBagId(giftBagId), productId(std::move(productId)), isWeekly(isWeekly) {}
        ItemType type = ItemType::GoldStreak;
        int giftBagId = 0;
        std::string productId;
        bool isWeekly = false;
    };

    // 270, 600, 993 and 230 points by kind; 0 for any other value.
    static float getHeight(ItemType type);

    static RechargeContainerItemWidget* create();
    bool init() override;

    void updateItem(const ItemInfo& info);
    // The current row widget's answer; false without one.
    bool onClick(engine::Touch* touch);

    std::function<void(const ItemInfo&)> onMoreClicked = [](const ItemInfo&) {};
    std::function<void(int)> onBuyClicked = [](int) {};

    const ItemInfo& getItemInfo() const { return itemInfo; }
    GoldStreakWidget* getGoldStreakWidget() const { return goldStreakWidget; }
    RechargeNormalBagWidget* getNormalBagWidget() const { return normalBagWidget; }
    RechargeRichBagWidget* getRichBagWidget() const { return richBagWidget; }
    RechargeNormalItemWidget* getNormalItemWidget() const { return normalItemWidget; }

protected:
    RechargeContainerItemWidget() = default;

private:
    template <typename T>
    void tryRemoveWidget(T** slot);
    // The slot's widget, made and added when missing; null when it cannot be made.
    template <typename T>
    T* ensureWidget(T** slot);

    GoldStreakWidget* goldStreakWidget = nullptr;
    RechargeNormalBagWidget* normalBagWidget = nullptr;
    RechargeRichBagWidget* richBagWidget = nullptr;
    RechargeNormalItemWidget* normalItemWidget = nullptr;
    ItemInfo itemInfo;
};
