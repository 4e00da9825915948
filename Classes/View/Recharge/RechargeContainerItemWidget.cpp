/*
 * Lets one list row stand for any of four kinds of shop entry. updateItem stores the record,
 * removes the widgets of the other kinds, makes the fitting one if its slot is empty, fills it and
 * takes over its size. An update with the same kind therefore reuses the widget, and at most one
 * slot is filled afterwards. onClick picks the widget by the stored kind.
 */
#include <new>

#include "View/Recharge/RechargeContainerItemWidget.h"

#include "View/Recharge/GoldStreakWidget.h"
#include "View/Recharge/RechargeNormalBagWidget.h"
#include "View/Recharge/RechargeNormalItemWidget.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "base/RefCounted.h"

float RechargeContainerItemWidget::getHeight(ItemType type) {
    switch (type) {
        case ItemType::GoldStreak: return 270;
        case ItemType::NormalBag: return 600;
        case ItemType::RichBag: return 993;
        case ItemType::NormalItem: return 230;
    }
    return 0;
}

RechargeContainerItemWidget* RechargeContainerItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeContainerItemWidget());
}

bool RechargeContainerItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Takes the slot's address so that the pointer is cleared along with the removal, which may
// destroy the widget. ensureWidget depends on this, as it reads null as the sign to make a new
// one.
template <typename T>
void RechargeContainerItemWidget::tryRemoveWidget(T** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    (*slot)->removeFromParent();
    *slot = nullptr;
}

template <typename T>
T* RechargeContainerItemWidget::ensureWidget(T** slot) {
    if (*slot == nullptr) {
        *slot = T::create();
        // A failed create leaves the slot null, so the next update tries again.
        if (*slot != nullptr) addChild(*slot);
    }
    return *slot;
}

void RechargeContainerItemWidget::updateItem(const ItemInfo& info) {
    itemInfo = info;
    // Both lambdas call the container's members at the time of the tap, so handlers assigned after
    // updateItem still take effect.
    auto more = [this](const ItemInfo& row) { onMoreClicked(row); };
    auto buy = [this](int giftBagId) { onBuyClicked(giftBagId); };
    switch (info.type) {
        case ItemType::GoldStreak: {
            tryRemoveWidget(&normalBagWidget);
            tryRemoveWidget(&richBagWidget);
            tryRemoveWidget(&normalItemWidget);
            if (GoldStreakWidget* row = ensureWidget(&goldStreakWidget)) {
                row->onMoreClicked = more;
                row->updateGoldStreak(info);
                // Read after the fill, so that a size set while filling is the one taken over.
                setContentSize(row->getContentSize());
            }
            break;
        }
        case ItemType::NormalBag: {
            tryRemoveWidget(&goldStreakWidget);
            tryRemoveWidget(&richBagWidget);
            tryRemoveWidget(&normalItemWidget);
            if (RechargeNormalBagWidget* row = ensureWidget(&normalBagWidget)) {
                row->onMoreClicked = more;
                row->onBuyClicked = buy;
                row->updateBag(info);
                setContentSize(row->getContentSize());
            }
            break;
        }
        case ItemType::RichBag: {
            tryRemoveWidget(&goldStreakWidget);
            tryRemoveWidget(&normalBagWidget);
            tryRemoveWidget(&normalItemWidget);
            if (RechargeRichBagWidget* row = ensureWidget(&richBagWidget)) {
                row->onMoreClicked = more;
                row->onBuyClicked = buy;
                row->updateBag(info);
                setContentSize(row->getContentSize());
            }
            break;
        }
        case ItemType::NormalItem: {
            tryRemoveWidget(&goldStreakWidget);
            tryRemoveWidget(&normalBagWidget);
            tryRemoveWidget(&richBagWidget);
            // This row is handed the buy callback alone; the other gem and pack details have no
            // "more" route from here.
            if (RechargeNormalItemWidget* row = ensureWidget(&normalItemWidget)) {
                row->onBuyClicked = buy;
                row->updateItem(info);
                setContentSize(row->getContentSize());
            }
            break;
        }
    }
}

// Before the first updateItem the stored kind is GoldStreak by default and its slot is null, so a
// tap gives false; the same holds when the row widget could not be made.
bool RechargeContainerItemWidget::onClick(engine::Touch* touch) {
    switch (itemInfo.type) {
        case ItemType::GoldStreak: return goldStreakWidget != nullptr && goldStreakWidget->onClick(touch);
        case ItemType::NormalBag: return normalBagWidget != nullptr && normalBagWidget->onClick(touch);
        case ItemType::RichBag: return richBagWidget != nullptr && richBagWidget->onClick(touch);
        case ItemType::NormalItem: return normalItemWidget != nullptr && normalItemWidget->onClick(touch);
    }
    return false;
}
