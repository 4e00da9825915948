#include "View/World/Window/WorldWarZoneInfoWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldWarZoneInfoWindow* WorldWarZoneInfoWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldWarZoneInfoWindow()); }

bool WorldWarZoneInfoWindow::init() {
    return initWithLayout(kLayout);
}
