#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"

NewAllianceCaravanLayer* NewAllianceCaravanLayer::create() {
    return engine::initAutoreleased(new NewAllianceCaravanLayer());
}

NewAllianceCaravanLayer::NewAllianceCaravanLayer() = default;

bool NewAllianceCaravanLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceCaravanLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceCaravanLayer::updateLordInfo(std::string id) { lordId = std::move(id); }
