#include "View/World/Window/WorldKingdomCityInfoWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldKingdomCityInfoWindow* WorldKingdomCityInfoWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityInfoWindow()); }

bool WorldKingdomCityInfoWindow::init() {
    return initWithLayout(kLayout);
}
