/*
 * Shows the war zone popup and routes its taps by what happens to the window. init loads the
 * layout and fills it; doOnClickAndStay opens the information and keeps the popup, while
 * onClickAndClose returns true for the taps that end it.
 */
#include "View/World/Window/WorldWarZoneWindow.h"

#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "base/RefCounted.h"

WorldWarZoneWindow* WorldWarZoneWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldWarZoneWindow()); }

bool WorldWarZoneWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    fillLayout(rootWidget_, false);
    return true;
}

// Static because WorldWarZoneInfoWindow loads the same layout and fills it here too. Each branch
// hides the buttons the other form uses, so a button added to one form has to be hidden in the
// other.
void WorldWarZoneWindow::fillLayout(engine::Widget* root, bool information) {
    game::ui::setText(root, "Label_table", information ? "W500022" : "301700");
    game::ui::hide(root, "Label_1");
    game::ui::show(root, "Label_2");
    game::ui::setMultiLineText(root, "Label_2", information ? "W500023" : "301701", false, false);
    if (information) {
        game::ui::hide(root, "Label_3");
        game::ui::hide(root, "Button_1");
        game::ui::hide(root, "Button_2");
        game::ui::setButtonText(root, "Button_3", "B100033");
        game::ui::hide(root, "Button_bookmark");
    } else {
        game::ui::setText(root, "Label_3", "301702");
        game::ui::setButtonText(root, "Button_1", "B100191");
        game::ui::setButtonText(root, "Button_2", "B100198");
        game::ui::hide(root, "Button_3");
    }
}

bool WorldWarZoneWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_bookmark", touch);
}

bool WorldWarZoneWindow::doOnClickAndStay(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, "Button_1", touch)) {
        if (WorldController* world = WorldController::getInstance()) world->showWarZoneInfoWindow();
        // The tap counts as taken even when there is no controller to open the information.
        return true;
    }
    return NewWorldWindow::doOnClickAndStay(touch);
}

bool WorldWarZoneWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, "Button_close", touch)) return true;
    if (ui_child_button_is_clicked(rootWidget_, "Button_2", touch)) {
        // Passes this window's own position as the place to move the city to.
        if (WorldController* world = WorldController::getInstance()) world->showMoveCityAndCheckShield(getVec3());
        return true;
    }
    return false;
}
