#include <new>

#include "View/Account/EmailNotValidWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Account/AccountWindowParts.h"
#include "base/RefCounted.h"

EmailNotValidWindow* EmailNotValidWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) EmailNotValidWindow());
}

bool EmailNotValidWindow::init() {
    if (!UIWidget::init()) return false;
    if (!account_window::placeRoot(this, rootWidget_, kLayout)) return true;
    for (const char* name : {"Label_table", "Label_text1", "Label_text2", "Label_email"}) {
        if (ui_get_child_widget(rootWidget_, name) != nullptr) game::ui::setRawText(rootWidget_, name, "");
    }
    game::ui::setButtonText(rootWidget_, "Button_ok", "B100033");
    return true;
}

void EmailNotValidWindow::updateEmail(const std::string& email, int mode) {
    mode_ = mode;
    game::ui::setRawText(rootWidget_, "Label_email", email);
    // Title, first and second line of each mode.
    static constexpr const char* kTexts[3][3] = {
        {"202606", "202608", "202607"},  // password recovery refused
        {"202609", "202610", "202611"},  // password recovery accepted
        {"202677", "202678", "202679"},  // pin code recovery accepted
    };
    if (mode < kPasswordRefused || mode > kPinCodeSent) return;
    game::ui::setText(rootWidget_, "Label_table", kTexts[mode][0]);
    game::ui::setText(rootWidget_, "Label_text1", kTexts[mode][1]);
    game::ui::setText(rootWidget_, "Label_text2", kTexts[mode][2]);
}

bool EmailNotValidWindow::canBeClosed(engine::Touch* touch) { return false; }

bool EmailNotValidWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_close", touch) &&
        !ui_child_button_is_clicked(rootWidget_, "Button_ok", touch))
        return false;
    hideSelf();
    return true;
}

void EmailNotValidWindow::hideSelf() { setVisible(false); }
