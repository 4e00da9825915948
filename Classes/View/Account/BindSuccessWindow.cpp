#include "View/Account/BindSuccessWindow.h"

#include <cstddef>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Account/AccountWindowParts.h"

bool BindSuccessWindow::init() {
    if (!UIWidget::init()) return false;
    account_window::placeRoot(this, rootWidget_, kLayout);
    game::ui::setImage(rootWidget_, "Image_line", "register_002");
    game::ui::setImage(rootWidget_, "Image_01", "register_001");
    const char* const labels[] = {"Label_table", "Label_text1", "Label_text2", "Label_text3", "Label_jux"};
    for (std::size_t i = 0; i < keys_.size(); ++i) game::ui::setText(rootWidget_, labels[i], keys_[i]);
    game::ui::setButtonText(rootWidget_, "Button_yes", "B100033");
    return true;
}

bool BindSuccessWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_yes", touch);
}

bool BindSuccessWindow::onClicked(engine::Touch* /*touch*/) { return false; }

void BindSuccessWindow::hideSelf() { setVisible(false); }
