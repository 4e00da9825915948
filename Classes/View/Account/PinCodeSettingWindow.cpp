/*
 * A three-button menu that routes each tap to the next pin code step. init() fills the labels, and
 * onClicked() tests the buttons in turn and acts on the first one hit; the close button is tested
 * apart, in canBeClosed().
 */
#include <new>

#include "View/Account/PinCodeSettingWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Account/AccountWindowParts.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/CommonPopupLayer.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Scheduler.h"

PinCodeSettingWindow* PinCodeSettingWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) PinCodeSettingWindow());
}

bool PinCodeSettingWindow::init() {
    if (!UIWidget::init()) return false;
    // Without the layout the window is still created, but empty; onClicked() then leaves at its
    // first check.
    if (!account_window::placeRoot(this, rootWidget_, kLayout)) return true;
    if (ui_get_child_widget(rootWidget_, kLabelTitle) != nullptr) {
        game::ui::setText(rootWidget_, kLabelTitle, "202672");
        game::ui::setButtonText(rootWidget_, kButtonChange, "B100241");
        game::ui::setButtonText(rootWidget_, kButtonExpiry, "B100242");
        game::ui::setButtonText(rootWidget_, kButtonForgot, "B100243");
    }
    return true;
}

bool PinCodeSettingWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, kButtonClose, touch);
}

bool PinCodeSettingWindow::onClicked(engine::Touch* touch) {
    if (rootWidget_ == nullptr || ui_get_child_widget(rootWidget_, kButtonChange) == nullptr) return false;
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    if (ui_child_button_is_clicked(rootWidget_, kButtonChange, touch)) {
        JUXAccountPinCodeLayer::openFromScene();
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, kButtonExpiry, touch)) {
        // Queued rather than called, so this window is already hidden when the next one is shown.
        // The lambda captures nothing and therefore does not depend on this window still existing.
        scheduler.runOnGlThread([] { CommonPopupLayer::showPinCodeFrequency(); });
        hideSelf();
        return false;
    }
    if (ui_child_button_is_clicked(rootWidget_, kButtonForgot, touch)) {
        scheduler.runOnGlThread([] { CommonPopupLayer::showForgetPinCode(); });
        hideSelf();
        return false;
    }
    return false;
}

void PinCodeSettingWindow::hideSelf() { setVisible(false); }
