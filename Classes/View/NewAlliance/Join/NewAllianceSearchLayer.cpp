#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"

#include "View/ScreenCreate.h"

NewAllianceSearchLayer* NewAllianceSearchLayer::create() {
    return screen_create::zeroFilled<NewAllianceSearchLayer>(
        [](void* storage) { return new (storage) NewAllianceSearchLayer(); });
}

bool NewAllianceSearchLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceSearchLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceSearchLayer::setVisible(bool visible) {
    TouchChainMiddleLayer::setVisible(visible);
    if (inputBox != nullptr) inputBox->setVisible(visible);
}
