#include "View/Setting/SettingLayer.h"

#include "View/ScreenCreate.h"

SettingLayer* SettingLayer::create() {
    return screen_create::zeroFilled<SettingLayer>([](void* storage) { return new (storage) SettingLayer(); });
}

bool SettingLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingLayer::onClick(engine::Touch* /*touch*/) { return false; }
