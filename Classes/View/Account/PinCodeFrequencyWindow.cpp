/*
 * Lets the player pick one of three options and sends the pick through AccountManager. init() tags
 * each option panel with its index, a tap turns that tag back into a Mode held in selected_, and
 * the OK button sends selected_ as a number. The success notice comes back through the observer
 * registered in init(), which raises an alert whose button closes the pin code screen.
 */
#include <new>

#include "View/Account/PinCodeFrequencyWindow.h"

#include "Constants/AccountConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Logic/Account/AccountManager.h"
#include "View/Account/AccountWindowParts.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Call.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

namespace {
// Indexed in step with kOptionPanels and the values of Mode; reordering one without the others
// would label an option with another's text.
constexpr const char* kOptionKeys[3] = {"202669", "202670", "202671"};
}

PinCodeFrequencyWindow* PinCodeFrequencyWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) PinCodeFrequencyWindow());
}

PinCodeFrequencyWindow::~PinCodeFrequencyWindow() {
    // The observer's lambda captures this, so it must not outlive the window.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool PinCodeFrequencyWindow::init() {
    if (!UIWidget::init()) return false;
    if (account_window::placeRoot(this, rootWidget_, kLayout)) {
        if (ui_get_child_widget(rootWidget_, kLabelTitle) != nullptr) {
            game::ui::setText(rootWidget_, kLabelTitle, "202667");
            game::ui::setText(rootWidget_, kLabelText, "202668");
        }
        for (int i = 0; i < 3; ++i) {
            engine::Widget* panel = ui_get_child_widget(rootWidget_, kOptionPanels[i]);
            if (panel == nullptr) continue;
            // The tag is the only link from panel to Mode: "Panel_3" has i = 2, so it shows
            // "202671" and a tap on it selects Mode::Third. A missing panel is skipped without
            // shifting the tags of the others.
            panel->setTag(i);
            game::ui::setText(panel, kOptionLabel, kOptionKeys[i]);
            options_.push_back(panel);
        }
        okButton_ = ui_get_child_widget(rootWidget_, kButtonOk);
    }
    // Runs after the panels and the button have been looked up, so that the marks start hidden and
    // the button starts dim.
    updateForSelected(Mode::None);
    game::ui::setButtonText(rootWidget_, kButtonOk, "B100033");
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onSetPinCodeExpireOK(object); }, kExpireOK);
    return true;
}

void PinCodeFrequencyWindow::updateForSelected(Mode mode) {
    selected_ = mode;
    if (okButton_ != nullptr) okButton_->setBright(mode != Mode::None);
    for (engine::Widget* panel : options_) {
        engine::Widget* mark = ui_get_child_widget(panel, kOptionMark);
        // Mode::None is -1 and the tags run from 0 to 2, so None matches no panel and hides every
        // mark.
        if (mark != nullptr) mark->setVisible(panel->getTag() == static_cast<int>(mode));
    }
}

bool PinCodeFrequencyWindow::canBeClosed(engine::Touch* /*touch*/) { return false; }

bool PinCodeFrequencyWindow::onClicked(engine::Touch* touch) {
    for (engine::Widget* panel : options_) {
        if (ui_is_clicked(panel, touch)) {
            updateForSelected(static_cast<Mode>(panel->getTag()));
            return false;
        }
    }
    // The selection is tested here as well as shown by the button's brightness. A requesting
    // sprite still on the button means an earlier choice is pending, and a second tap then sends
    // nothing.
    if (okButton_ != nullptr && ui_button_is_clicked(okButton_, touch) && selected_ != Mode::None &&
        !RequestingSprite::hasRequestingSprite(okButton_)) {
        // Copied by value, so the request carries the option chosen at the tap even if selected_
        // changes before the lambda runs.
        const int mode = static_cast<int>(selected_);
        RequestingSprite::addRequestingSprite(okButton_, UI_SET_PIN_CODE_EXPIRE_OK, kExpireOK, "", "", "", nullptr,
                                              [mode] {
                                                  if (AccountManager* manager = AccountManager::getInstance())
                                                      manager->doSetPinCodeExpireTime(mode);
                                              });
    }
    return false;
}

void PinCodeFrequencyWindow::hideSelf() { setVisible(false); }

void PinCodeFrequencyWindow::onSetPinCodeExpireOK(const engine::Notice& /*object*/) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showAlertWindow("W300078", "W300079",
                             engine::Call::create([] { JUXAccountPinCodeLayer::closeFromScene(); }), "B100033");
}
