#include "View/World/Window/WorldWindowLayer.h"

#include <new>

#include "base/RefCounted.h"

WorldWindowLayer* WorldWindowLayer::create() { return engine::initAutoreleased(new (std::nothrow) WorldWindowLayer()); }

WorldWindowLayer::WorldWindowLayer() = default;

bool WorldWindowLayer::init() { return TouchChainNodeLayer::init(); }

bool WorldWindowLayer::onClick(engine::Touch*) { return false; }
