#include "View/Setting/SettingHelpLayer.h"

SettingHelpLayer* SettingHelpLayer::create() { return engine::initAutoreleased(new SettingHelpLayer()); }

SettingHelpLayer::SettingHelpLayer() = default;

bool SettingHelpLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingHelpLayer::onClick(engine::Touch* /*touch*/) { return false; }
