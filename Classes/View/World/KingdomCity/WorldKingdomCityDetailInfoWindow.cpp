/*
 * Shows a fixed page of rules in a window whose height follows the screen. init does all the work:
 * it loads the layout, stretches the root, its panels and the scroll view to one common size, sets
 * the texts and hides the labels that have none. After that the window only waits for one of its
 * two closing buttons.
 */
#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"

#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/ScrollView.h"

namespace {

// Takes touches without keeping them from the widgets beneath.
void passTouches(engine::Widget* widget) {
    if (widget == nullptr) return;
    widget->setEnabled(true);
    widget->setTouchEnabled(true);
    // Without this the widget would keep the touch for itself, and the widgets under it would not
    // get it.
    widget->setSwallowTouches(false);
}

// Changes the height alone and keeps the width from the layout; a widget the layout lacks is
// skipped.
void setHeight(engine::Widget* widget, float height) {
    if (widget == nullptr) return;
    widget->setVisible(true);
    widget->setContentSize(engine::Size(widget->getContentSize().width, height));
}

}  // namespace

WorldKingdomCityDetailInfoWindow* WorldKingdomCityDetailInfoWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityDetailInfoWindow());
}

bool WorldKingdomCityDetailInfoWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    if (rootWidget_ == nullptr) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    // With a visible height of 1280 the window becomes 1190 high, as kFreeHeight is 90.
    const engine::Size size(visible.width, visible.height - kFreeHeight);
    passTouches(rootWidget_);
    rootWidget_->setContentSize(size);
    setHeight(game::ui::getWidget(rootWidget_, "Panel_15"), size.height);
    setHeight(game::ui::getWidget(rootWidget_, "Image_bg"), size.height);
    passTouches(game::ui::getWidget(rootWidget_, "Panel_15"));
    game::ui::setText(rootWidget_, "Label_top", "302300");
    // The cast gives null both for a missing widget and for one of another type, and the scroll
    // set-up is then left out.
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(game::ui::getWidget(rootWidget_, "ScrollView_16"))) {
        passTouches(scroll);
        scroll->setContentSize(size);
        scroll->setInnerContainerSize(size);
    }
    setHeight(game::ui::getWidget(rootWidget_, "Panel_1"), size.height);
    game::ui::setMultiLineText(rootWidget_, "Label_11", "302301", false, false);
    game::ui::setMultiLineText(rootWidget_, "Label_12", "302302", false, false);
    game::ui::setMultiLineText(rootWidget_, "Label_21", "302303", false, false);
    game::ui::setMultiLineText(rootWidget_, "Label_22", "302304", false, false);
    for (const char* name : {"Label_31", "Label_32", "Label_41", "Label_42"}) game::ui::hide(rootWidget_, name);
    game::ui::setButtonText(rootWidget_, "Button_down", "B100033");
    // Must follow the resizing of the root above, or the window would report the size stored in
    // the layout.
    setContentSize(rootWidget_->getContentSize());
    return true;
}

bool WorldKingdomCityDetailInfoWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch) ||
           ui_child_button_is_clicked(rootWidget_, "Button_down", touch);
}
