#include "View/Event/NewEventEntranceLayer.h"

#include "View/ScreenCreate.h"

NewEventEntranceLayer* NewEventEntranceLayer::create() {
    return screen_create::zeroFilled<NewEventEntranceLayer>(
        [](void* storage) { return new (storage) NewEventEntranceLayer(); });
}

bool NewEventEntranceLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewEventEntranceLayer::onClick(engine::Touch* /*touch*/) { return false; }
