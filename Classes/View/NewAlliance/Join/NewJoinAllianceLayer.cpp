#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"

#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/ScreenCreate.h"

NewJoinAllianceLayer* NewJoinAllianceLayer::create() {
    return screen_create::zeroFilled<NewJoinAllianceLayer>(
        [](void* storage) { return new (storage) NewJoinAllianceLayer(); });
}

bool NewJoinAllianceLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewJoinAllianceLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewJoinAllianceLayer::setShowJoinAllianceWindow(bool show) { showJoinAllianceWindow = show; }

void NewJoinAllianceLayer::showSearchLayer() {
    if (searchLayer == nullptr) {
        searchLayer = NewAllianceSearchLayer::create();
        if (searchLayer == nullptr) return;
        addChild(searchLayer);
    }
    searchLayer->setShowJoinAllianceWindow(showJoinAllianceWindow);
}
