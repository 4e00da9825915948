#include "View/Setting/SettingTranslationLayer.h"

SettingTranslationLayer* SettingTranslationLayer::create() {
    return engine::initAutoreleased(new SettingTranslationLayer());
}

SettingTranslationLayer::SettingTranslationLayer() = default;

bool SettingTranslationLayer::init() { return TouchChainMiddleLayer::init(); }

bool SettingTranslationLayer::onClick(engine::Touch* /*touch*/) { return false; }
