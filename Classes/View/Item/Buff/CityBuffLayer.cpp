#include "View/Item/Buff/CityBuffLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/ScreenCreate.h"

CityBuffLayer* CityBuffLayer::create() {
    return screen_create::zeroFilled<CityBuffLayer>([](void* storage) { return new (storage) CityBuffLayer(); });
}

bool CityBuffLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

bool CityBuffLayer::onClick(engine::Touch* /*touch*/) { return false; }

void CityBuffLayer::updateCityBuff() { ++updates; }
