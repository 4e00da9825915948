#include "View/Recharge/RechargeRichBagWidget.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

RechargeRichBagWidget* RechargeRichBagWidget::create() { return engine::createAutoreleased<RechargeRichBagWidget>(); }

bool RechargeRichBagWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void RechargeRichBagWidget::updateBagWindowImmediately(int giftBagId) {
    giftBagId_ = giftBagId;
    filledImmediately_ = true;
    itemInfo_.type = RechargeContainerItemWidget::ItemType::RichBag;
    itemInfo_.giftBagId = giftBagId;
    addWidget(this, lowerPart_, kLowerLayout, engine::Vec2(0, 0));
    float lowerHeight = 0;
    if (lowerPart_ != nullptr) {
        lowerHeight = lowerPart_->getContentSize().height;
        moreButton_ = ui_get_child_widget(lowerPart_, "Button_more");
        buyButton_ = ui_get_child_widget(lowerPart_, "Button_buy");
    }
    addWidget(this, upperPart_, kUpperLayout, engine::Vec2(0, lowerHeight));
    float width = 0;
    float upperHeight = 0;
    if (upperPart_ != nullptr) {
        width = upperPart_->getContentSize().width;
        upperHeight = upperPart_->getContentSize().height;
        closeButton_ = ui_get_child_widget(ui_get_child_widget(upperPart_, "Panel_top"), "Button_close");
        if (closeButton_ != nullptr) closeButton_->setVisible(true);
    }
    setContentSize(engine::Size(width, upperHeight + lowerHeight));
}

bool RechargeRichBagWidget::canBeClosed(engine::Touch* touch) {
    return closeButton_ != nullptr && closeButton_->isVisible() && ui_is_clicked(closeButton_, touch);
}

bool RechargeRichBagWidget::onClick(engine::Touch* touch) {
    if (moreButton_ != nullptr && ui_button_is_clicked(moreButton_, touch)) {
        auto more = onMoreClicked;
        more(itemInfo_);
        return true;
    }
    if (buyButton_ != nullptr && ui_button_is_clicked(buyButton_, touch)) {
        auto buy = onBuyClicked;
        buy(giftBagId_);
        return true;
    }
    return false;
}
