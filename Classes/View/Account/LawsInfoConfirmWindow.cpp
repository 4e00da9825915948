/*
 * Fills the terms window from text ids and turns a hit on its one button into the move to the
 * create-account window. init has to succeed before the first tap, since onClicked looks the
 * button up under the root that init places.
 */
#include <new>

#include "View/Account/LawsInfoConfirmWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Account/AccountWindowParts.h"
#include "View/CommonPopupLayer.h"
#include "base/RefCounted.h"

LawsInfoConfirmWindow* LawsInfoConfirmWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) LawsInfoConfirmWindow());
}

bool LawsInfoConfirmWindow::init() {
    if (!UIWidget::init()) return false;
    account_window::placeRoot(this, rootWidget_, kLayout);
    game::ui::setText(rootWidget_, "Label_table", "202614");
    game::ui::setText(rootWidget_, "Label_text", "202615");
    game::ui::setText(rootWidget_, "Label_tip", "202616");
    game::ui::show(rootWidget_, "Button_yes");
    game::ui::setButtonText(rootWidget_, "Button_yes", "B100033");
    return true;
}

bool LawsInfoConfirmWindow::onClicked(engine::Touch* touch) {
    // A tap elsewhere returns false and changes nothing, so the caller can tell it was not used
    // here.
    if (!ui_child_button_is_clicked(rootWidget_, "Button_yes", touch)) return false;
    CommonPopupLayer::showCreateJUXAccount();
    hideSelf();
    return true;
}

void LawsInfoConfirmWindow::hideSelf() { setVisible(false); }
