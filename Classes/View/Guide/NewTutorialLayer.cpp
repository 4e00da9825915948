#include "View/Guide/NewTutorialLayer.h"

#include <new>

#include "base/RefCounted.h"

NewTutorialLayer* NewTutorialLayer::create() { return engine::initAutoreleased(new (std::nothrow) NewTutorialLayer()); }

NewTutorialLayer::NewTutorialLayer() = default;

bool NewTutorialLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setContentSize(visibleSize);
    return true;
}

bool NewTutorialLayer::onClick(engine::Touch*) { return false; }
