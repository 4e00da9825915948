#include "View/Setting/SettingChangeServerLayer.h"

SettingChangeServerLayer* SettingChangeServerLayer::create() {
    return engine::initAutoreleased(new SettingChangeServerLayer());
}

SettingChangeServerLayer::SettingChangeServerLayer() = default;

bool SettingChangeServerLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingChangeServerLayer::onClick(engine::Touch* /*touch*/) { return false; }
