#include "View/Account/BindFacebookSuccessWindow.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

BindFacebookSuccessWindow* BindFacebookSuccessWindow::create() {
    return engine::createAutoreleased<BindFacebookSuccessWindow>();
}

bool BindFacebookSuccessWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setImage(rootWidget_, "Image_line", "register_002");
    game::ui::setImage(rootWidget_, "Image_01", "register_001");
    // "Label_text2" takes the last key of the set.
    const char* const labels[][2] = {{"Label_table", "202633"}, {"Label_text1", "202634"}, {"Label_text2", "202637"},
                                     {"Label_text3", "202635"}, {"Label_jux", "202636"}};
    for (const auto& label : labels) game::ui::setText(rootWidget_, label[0], label[1]);
    game::ui::setButtonText(rootWidget_, "Button_yes", "B100033");
    return true;
}

bool BindFacebookSuccessWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_yes", touch);
}

bool BindFacebookSuccessWindow::onClicked(engine::Touch* touch) { return false; }

void BindFacebookSuccessWindow::hideSelf() { setVisible(false); }
