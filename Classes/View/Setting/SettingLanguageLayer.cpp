#include "View/Setting/SettingLanguageLayer.h"

SettingLanguageLayer* SettingLanguageLayer::create() { return engine::initAutoreleased(new SettingLanguageLayer()); }

SettingLanguageLayer::SettingLanguageLayer() = default;

bool SettingLanguageLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingLanguageLayer::onClick(engine::Touch* /*touch*/) { return false; }
