#include "View/Setting/SettingBlacklistLayer.h"

SettingBlacklistLayer* SettingBlacklistLayer::create() { return engine::initAutoreleased(new SettingBlacklistLayer()); }

SettingBlacklistLayer::SettingBlacklistLayer() = default;

bool SettingBlacklistLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingBlacklistLayer::onClick(engine::Touch* /*touch*/) { return false; }
