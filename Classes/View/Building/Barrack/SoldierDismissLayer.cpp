#include "View/Building/Barrack/SoldierDismissLayer.h"

#include "View/ScreenCreate.h"

SoldierDismissLayer* SoldierDismissLayer::create() {
    return screen_create::zeroFilled<SoldierDismissLayer>(
        [](void* storage) { return new (storage) SoldierDismissLayer(); });
}

bool SoldierDismissLayer::init() { return TouchChainMiddleLayer::init(); }

bool SoldierDismissLayer::onClick(engine::Touch* /*touch*/) { return false; }
