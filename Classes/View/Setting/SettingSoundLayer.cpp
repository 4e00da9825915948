#include "View/Setting/SettingSoundLayer.h"

SettingSoundLayer* SettingSoundLayer::create() { return engine::initAutoreleased(new SettingSoundLayer()); }

SettingSoundLayer::SettingSoundLayer() = default;

bool SettingSoundLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingSoundLayer::onClick(engine::Touch* /*touch*/) { return false; }
