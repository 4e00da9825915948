#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"

#include "View/ScreenCreate.h"

NewPlaceInfoLayer* NewPlaceInfoLayer::create() {
    return screen_create::zeroFilled<NewPlaceInfoLayer>(
        [](void* storage) { return new (storage) NewPlaceInfoLayer(); });
}

bool NewPlaceInfoLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewPlaceInfoLayer::onClick(engine::Touch* /*touch*/) { return false; }
