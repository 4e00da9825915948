/*
 * Fills one popup with fixed texts when it is created and reports a touch on either of two buttons
 * as the wish to close. It reads no city data, so nothing needs refreshing.
 */
#include "View/World/Window/WorldKingdomCityInfoWindow.h"

#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldKingdomCityInfoWindow* WorldKingdomCityInfoWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityInfoWindow());
}

bool WorldKingdomCityInfoWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    engine::Widget* root = getRootWidget();
    game::ui::setText(root, "Label_table", "W500024");
    // Of Label_1 to Label_3 and Button_1 to Button_3, only Label_2 and Button_3 stay in use here.
    game::ui::hide(root, "Button_bookmark");
    game::ui::hide(root, "Label_1");
    game::ui::show(root, "Label_2");
    game::ui::hide(root, "Label_3");
    game::ui::setMultiLineText(root, "Label_2", "W500025", false, false);
    game::ui::hide(root, "Button_1");
    game::ui::hide(root, "Button_2");
    game::ui::setButtonText(root, "Button_3", "B100033");
    return true;
}

// Button_3 has no action of its own: it gives the same answer as the close button.
bool WorldKingdomCityInfoWindow::onClickAndClose(engine::Touch* touch) {
    engine::Widget* root = getRootWidget();
    return ui_child_button_is_clicked(root, "Button_close", touch) || ui_child_button_is_clicked(root, "Button_3", touch);
}
