#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldKingdomCityDetailInfoWindow* WorldKingdomCityDetailInfoWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityDetailInfoWindow()); }

bool WorldKingdomCityDetailInfoWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}
