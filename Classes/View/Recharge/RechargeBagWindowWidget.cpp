#include "View/Recharge/RechargeBagWindowWidget.h"

#include <utility>

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

RechargeBagWindowWidget* RechargeBagWindowWidget::create() {
    return engine::createAutoreleased<RechargeBagWindowWidget>();
}

bool RechargeBagWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void RechargeBagWindowWidget::updateBag(int giftBagId, std::function<void()> callback) {
    giftBagId_ = giftBagId;
    onConfirm = callback ? std::move(callback) : [] {};
}

bool RechargeBagWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool RechargeBagWindowWidget::onClick(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_buy", touch)) return false;
    std::function<void()> action = onConfirm;
    action();
    return true;
}
