#include "View/ServerMap/ServerMapLayer.h"

#include <new>

#include "base/RefCounted.h"

ServerMapLayer* ServerMapLayer::create() { return engine::initAutoreleased(new (std::nothrow) ServerMapLayer()); }

ServerMapLayer::ServerMapLayer() = default;

bool ServerMapLayer::init() {
    if (!ZoomScrollLayer::init()) return false;
    setContentSize(engine::Size(viewWidth, viewHeight));
    return true;
}

bool ServerMapLayer::onClick(engine::Touch*) { return false; }

void ServerMapLayer::updateServerMap() { mapShown = true; }
