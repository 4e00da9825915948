/*
 * Shows a mail address with a confirm and a close button. init() leaves the address blank, so
 * updateEmail() has to follow create() before the window is of use; the two tap methods only
 * report which button was hit and leave closing to the caller.
 */
#include <new>

#include "View/Account/VerifyEmailWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Account/AccountWindowParts.h"
#include "base/RefCounted.h"

VerifyEmailWindow* VerifyEmailWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) VerifyEmailWindow());
}

bool VerifyEmailWindow::init() {
    if (!UIWidget::init()) return false;
    if (!account_window::placeRoot(this, rootWidget_, kLayout)) return true;
    if (ui_get_child_widget(rootWidget_, "Label_table") != nullptr) {
        game::ui::setText(rootWidget_, "Label_table", "202626");
        game::ui::setText(rootWidget_, "Label_text", "202627");
    }
    // Blanked so that no text from the layout shows as an address before updateEmail() runs.
    game::ui::setRawText(rootWidget_, "Label_mail", "");
    game::ui::setButtonText(rootWidget_, "Button_yes", "B100033");
    return true;
}

void VerifyEmailWindow::updateEmail(const std::string& email) {
    game::ui::setRawText(rootWidget_, "Label_mail", email);
}

bool VerifyEmailWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool VerifyEmailWindow::onClicked(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_yes", touch);
}

void VerifyEmailWindow::hideSelf() { setVisible(false); }
