#include "View/Building/Tower/NewBuildingTowerInfoLayer.h"

#include "View/ScreenCreate.h"

NewBuildingTowerInfoLayer* NewBuildingTowerInfoLayer::create() {
    return screen_create::zeroFilled<NewBuildingTowerInfoLayer>(
        [](void* storage) { return new (storage) NewBuildingTowerInfoLayer(); });
}

bool NewBuildingTowerInfoLayer::init() { return ScrollLayer::init(); }

bool NewBuildingTowerInfoLayer::onClick(engine::Touch* /*touch*/) { return false; }
