#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"

NewAllianceLanguageLayer* NewAllianceLanguageLayer::create() {
    return engine::initAutoreleased(new NewAllianceLanguageLayer());
}

NewAllianceLanguageLayer::NewAllianceLanguageLayer() = default;

bool NewAllianceLanguageLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceLanguageLayer::onClick(engine::Touch* /*touch*/) { return false; }
