#include "View/NewAlliance/News/AllianceNewsLayer.h"

AllianceNewsLayer* AllianceNewsLayer::create() { return engine::initAutoreleased(new AllianceNewsLayer()); }

AllianceNewsLayer::AllianceNewsLayer() = default;

bool AllianceNewsLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceNewsLayer::onClick(engine::Touch* /*touch*/) { return false; }
