#include "View/World/Window/WorldWarZoneWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldWarZoneWindow* WorldWarZoneWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldWarZoneWindow()); }

bool WorldWarZoneWindow::init() {
    return initWithLayout(kLayout);
}
