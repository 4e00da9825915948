#include "View/World/Window/WorldKingdomCityWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldKingdomCityWindow* WorldKingdomCityWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityWindow()); }

bool WorldKingdomCityWindow::init() {
    return initWithLayout(kLayout);
}
