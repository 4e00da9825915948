#include "View/Lord/BountyWindowWidget.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/CommonPopupLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/Slider.h"

BountyWindowWidget* BountyWindowWidget::create() { return engine::createAutoreleased<BountyWindowWidget>(); }

bool BountyWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, "Label_top", "161300");
    inputButton_ = ui_get_child_button(rootWidget_, "Button_1");
    confirmButton_ = ui_get_child_button(rootWidget_, "Button_2");
    slider_ = ui_get_child_slider(rootWidget_, "Slider_30");
    return true;
}

bool BountyWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool BountyWindowWidget::onClick(engine::Touch* touch) {
    if (!ui_button_is_clicked(confirmButton_, touch)) return false;
    confirm();
    return true;
}

// The hero confirmation takes this window's place on the popup host; the
// bounty request itself comes with the hero screens.
void BountyWindowWidget::confirm() {
    CommonPopupLayer::hideBounty();
    CommonPopupLayer::showHeroConfirmBounty(
        bounty_, [] { engine::Log::info("BountyWindowWidget: the bounty request is not built"); });
}
