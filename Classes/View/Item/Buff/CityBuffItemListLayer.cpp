#include "View/Item/Buff/CityBuffItemListLayer.h"

#include "Config/Effect/CityBuffDesc.h"
#include "Constants/ui/widget_util.h"
#include "View/ScreenCreate.h"

CityBuffItemListLayer* CityBuffItemListLayer::create() {
    return screen_create::zeroFilled<CityBuffItemListLayer>(
        [](void* storage) { return new (storage) CityBuffItemListLayer(); });
}

bool CityBuffItemListLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

bool CityBuffItemListLayer::onClick(engine::Touch* /*touch*/) { return false; }

void CityBuffItemListLayer::updateCityBuff(const std::shared_ptr<CityBuffDesc>& desc) { cityBuffDesc = desc; }
