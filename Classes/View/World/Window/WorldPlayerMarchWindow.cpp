#include "View/World/Window/WorldPlayerMarchWindow.h"

#include "Data/World/MarchQueue.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldPlayerMarchWindow* WorldPlayerMarchWindow::create() { return engine::createAutoreleased<WorldPlayerMarchWindow>(); }

bool WorldPlayerMarchWindow::init() { return initWithLayout(kLayout); }

void WorldPlayerMarchWindow::showWindow(const MarchQueue& march) {
    marchId_ = march.getId();
    globalId_ = march.getGlobalId();
}

bool WorldPlayerMarchWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerMarchWindow::onClick(engine::Touch*) { return false; }
