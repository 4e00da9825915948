#include "View/World/Window/WorldSelfMarchWindow.h"

#include "Data/World/MarchQueue.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldSelfMarchWindow* WorldSelfMarchWindow::create() { return engine::createAutoreleased<WorldSelfMarchWindow>(); }

bool WorldSelfMarchWindow::init() { return initWithLayout(kLayout); }

void WorldSelfMarchWindow::showWindow(const MarchQueue& march) {
    marchId_ = march.getId();
    globalId_ = march.getGlobalId();
}

bool WorldSelfMarchWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldSelfMarchWindow::onClick(engine::Touch*) { return false; }
