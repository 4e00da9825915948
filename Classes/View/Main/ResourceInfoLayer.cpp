/*
 * Sets up the overview's scroll area: init() lays it out between two borders, then replaces the
 * scrolled height with the whole view's before resize() runs, and onClick() leaves each tap
 * untaken.
 */
#include "View/Main/ResourceInfoLayer.h"

#include <new>

#include "View/Main/ResourceDetailLayer.h"
#include "base/RefCounted.h"

ResourceInfoLayer* ResourceInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ResourceInfoLayer());
}

bool ResourceInfoLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(kTopBorder, kBottomBorder);
    // The whole view's height is scrolled, not just the borders'.
    actualHeight = viewHeight;
    resize();
    return true;
}

bool ResourceInfoLayer::onClick(engine::Touch*) { return false; }

ResourceDetailLayer* ResourceInfoLayer::getDetailLayer() const { return dynamic_cast<ResourceDetailLayer*>(getParent()); }
