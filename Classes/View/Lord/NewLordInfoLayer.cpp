#include "View/Lord/NewLordInfoLayer.h"

#include "View/ScreenCreate.h"

NewLordInfoLayer* NewLordInfoLayer::create() {
    return screen_create::zeroFilled<NewLordInfoLayer>([](void* storage) { return new (storage) NewLordInfoLayer(); });
}

bool NewLordInfoLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewLordInfoLayer::onClick(engine::Touch* /*touch*/) { return false; }
