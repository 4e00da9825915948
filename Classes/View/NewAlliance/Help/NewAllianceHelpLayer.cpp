#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"

#include "View/ScreenCreate.h"

NewAllianceHelpLayer* NewAllianceHelpLayer::create() {
    return screen_create::zeroFilled<NewAllianceHelpLayer>(
        [](void* storage) { return new (storage) NewAllianceHelpLayer(); });
}

bool NewAllianceHelpLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceHelpLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceHelpLayer::updateHelp() {}
