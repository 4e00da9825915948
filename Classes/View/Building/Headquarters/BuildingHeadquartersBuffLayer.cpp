#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"

#include "View/ScreenCreate.h"

BuildingHeadquartersBuffLayer* BuildingHeadquartersBuffLayer::create() {
    return screen_create::zeroFilled<BuildingHeadquartersBuffLayer>(
        [](void* storage) { return new (storage) BuildingHeadquartersBuffLayer(); });
}

bool BuildingHeadquartersBuffLayer::init() {
    if (!ScrollLayer::init()) return false;
    scheduleUpdate();
    return true;
}

bool BuildingHeadquartersBuffLayer::onClick(engine::Touch* /*touch*/) { return false; }

void BuildingHeadquartersBuffLayer::updateBattle() { shownCategory = kBattleCategory; }

void BuildingHeadquartersBuffLayer::updateResource(ResourceType type) { shownCategory = type; }

void BuildingHeadquartersBuffLayer::update(float /*dt*/) {
    // Wraps, so the count never overflows however long the screen stays.
    if (++frameCount < kFramesPerRefresh) return;
    frameCount = 0;
    if (shownCategory != kBattleCategory) refreshResourceAmount();
}

void BuildingHeadquartersBuffLayer::refreshResourceAmount() {}
