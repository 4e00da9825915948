#include "View/Setting/SettingPushLayer.h"

SettingPushLayer* SettingPushLayer::create() { return engine::initAutoreleased(new SettingPushLayer()); }

SettingPushLayer::SettingPushLayer() = default;

bool SettingPushLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingPushLayer::onClick(engine::Touch* /*touch*/) { return false; }
