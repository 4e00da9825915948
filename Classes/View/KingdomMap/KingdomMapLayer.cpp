#include "View/KingdomMap/KingdomMapLayer.h"

#include <new>

#include "base/RefCounted.h"

KingdomMapLayer* KingdomMapLayer::create() { return engine::initAutoreleased(new (std::nothrow) KingdomMapLayer()); }

bool KingdomMapLayer::init() {
    if (!ZoomScrollLayer::init()) return false;
    setContentSize(engine::Size(viewWidth, viewHeight));
    return true;
}

bool KingdomMapLayer::onClick(engine::Touch*) { return false; }

void KingdomMapLayer::updateKingdomMap() { mapShown = true; }
