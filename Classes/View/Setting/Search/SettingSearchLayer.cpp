#include "View/Setting/Search/SettingSearchLayer.h"

SettingSearchLayer* SettingSearchLayer::create() { return engine::initAutoreleased(new SettingSearchLayer()); }

SettingSearchLayer::SettingSearchLayer() = default;

bool SettingSearchLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingSearchLayer::onClick(engine::Touch* /*touch*/) { return false; }
