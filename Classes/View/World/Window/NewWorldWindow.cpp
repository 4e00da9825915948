/*
 * Loads a popup's layout as its root and sorts the taps that leave the popup open: the bookmark
 * button first, then the subclass's own buttons, then the layout's area.
 */
#include "View/World/Window/NewWorldWindow.h"

#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"

bool NewWorldWindow::initWithLayout(const char* layout) {
    // A failed base init skips the layout, so either failure ends with a null root.
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(layout, true) : nullptr;
    return rootWidget_ != nullptr;
}

bool NewWorldWindow::onBookmarkClick(engine::Touch*) { return false; }

bool NewWorldWindow::doOnClickAndStay(engine::Touch*) { return false; }

// The bookmark window opens over this one, which stays beneath it.
bool NewWorldWindow::onClickAndStay(engine::Touch* touch) {
    if (onBookmarkClick(touch)) {
        if (WorldController* world = WorldController::getInstance()) world->showBookmarkWindow(getVec3());
        return true;
    }
    if (doOnClickAndStay(touch)) return true;
    return ui_is_clicked(rootWidget_, touch);
}
