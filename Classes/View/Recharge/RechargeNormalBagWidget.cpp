/*
 * Fills one row from an ItemInfo and keeps that info as the link to its pack. updateBag writes the
 * texts and contents, update refreshes the clock, and onClick passes the kept info or its id to
 * the callbacks. The pack itself is not held but looked up by id each time, so each user of it
 * checks for null.
 */
#include <new>

#include "View/Recharge/RechargeNormalBagWidget.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Recharge/GiftBagData.h"
#include "View/Recharge/RechargeBagItemsWidget.h"
#include "View/Recharge/RechargeShared.h"
#include "base/RefCounted.h"
#include "core/Director.h"

RechargeNormalBagWidget* RechargeNormalBagWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeNormalBagWidget());
}

bool RechargeNormalBagWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, layoutWidget, kLayout, engine::Vec2(0, 0));
    game::ui::setButtonText(layoutWidget, "Button_more", "B100219");
    game::ui::setText(layoutWidget, "Label_buy", "B100019");
    setAnchorPoint(engine::Vec2(0, 0));
    if (layoutWidget != nullptr) setContentSize(layoutWidget->getContentSize());
    diamondLabel = recharge_shared::addNumberLabel(ui_get_child_widget(layoutWidget, "Panel_1"), engine::Vec2(191, 490));
    bagItemsWidget =
        RechargeBagItemsWidget::create(engine::Size(engine::Director::getInstance().getVisibleSize().width, 168));
    // The contents list is a child of the layout, so it is set up only if both exist. It does not
    // scroll, as updateBag cuts the contents to fit.
    if (bagItemsWidget != nullptr && layoutWidget != nullptr) {
        bagItemsWidget->setScrollEnabled(false);
        bagItemsWidget->setPosition(engine::Vec2(0, 199));
        layoutWidget->addChild(bagItemsWidget);
    }
    scheduleUpdate();
    return true;
}

void RechargeNormalBagWidget::update(float /*seconds*/) {
    // The counter is compared before it rises, so the time is written on frames 0, 10, 20 and so
    // on, starting with the very first.
    if (frameCount++ % 10 == 0) updateTime();
}

void RechargeNormalBagWidget::updateBag(const RechargeContainerItemWidget::ItemInfo& info) {
    const std::shared_ptr<GiftBagData> pack = recharge_shared::pack(info.giftBagId);
    if (pack == nullptr) return;
    // Stored only after the pack was found, so the buttons and the clock stay with the pack the
    // row shows.
    itemInfo = info;
    recharge_shared::setNumber(diamondLabel, pack->getDiamond());
    game::ui::setText(layoutWidget, "Label_top", recharge_shared::titleKey(*pack));
    game::ui::setText(layoutWidget, "Label_text1", pack->getDesBonus(), {toThousandSeparatorString(pack->getNumBonus())});
    game::ui::setRawText(layoutWidget, "Label_number", recharge_shared::localPrice(*pack));
    updateTime();
    std::vector<RechargeBagItemsWidget::ItemInfo> contents = RechargeBagItemsWidget::getItemInfos(pack->getId());
    // Cuts but does not pad: five contents become three, two stay two.
    if (contents.size() > kRowContents) contents.resize(kRowContents);
    if (bagItemsWidget != nullptr) bagItemsWidget->updateBagItems(contents);
}

void RechargeNormalBagWidget::updateTime() {
    const std::shared_ptr<GiftBagData> pack = recharge_shared::pack(itemInfo.giftBagId);
    if (pack == nullptr) return;
    game::ui::setRawText(layoutWidget, "Label_14", game::ui::getText("202301") + recharge_shared::timeLeft(*pack));
}

bool RechargeNormalBagWidget::onClick(engine::Touch* touch) {
    if (ui_child_button_is_clicked(layoutWidget, "Button_more", touch)) {
        // Runs a copy, so the callable survives even if the handler assigns a new onMoreClicked to
        // this row.
        auto more = onMoreClicked;
        more(itemInfo);
        return true;
    }
    if (ui_child_button_is_clicked(layoutWidget, "Button_buy", touch)) {
        auto buy = onBuyClicked;
        buy(itemInfo.giftBagId);
        return true;
    }
    return false;
}
