#include "View/Setting/SettingSocialLayer.h"

SettingSocialLayer* SettingSocialLayer::create() { return engine::initAutoreleased(new SettingSocialLayer()); }

SettingSocialLayer::SettingSocialLayer() = default;

bool SettingSocialLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingSocialLayer::onClick(engine::Touch* /*touch*/) { return false; }
