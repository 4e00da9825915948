/*
 * Shows the war zone layout in its information form: init has WorldWarZoneWindow::fillLayout dress
 * the loaded root, and onClickAndClose reports a hit on either closing button.
 */
#include "View/World/Window/WorldWarZoneInfoWindow.h"

#include <new>

#include "Constants/ui/ui.h"
#include "View/World/Window/WorldWarZoneWindow.h"
#include "base/RefCounted.h"

WorldWarZoneInfoWindow* WorldWarZoneInfoWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldWarZoneInfoWindow()); }

bool WorldWarZoneInfoWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    WorldWarZoneWindow::fillLayout(rootWidget_, true);
    return true;
}

bool WorldWarZoneInfoWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch) ||
           ui_child_button_is_clicked(rootWidget_, "Button_3", touch);
}
