#include "ui/TextFontConfig.h"

#include <cmath>

#include "core/Engine.h"

namespace engine {

TextFontConfig& TextFontConfig::getInstance() {
    static TextFontConfig instance;
    return instance;
}

TextFontConfig::TextFontConfig() {
    Engine::addResetHook([this] { resetForTests(); });
}

bool TextFontConfig::usesBitmapFonts() const { return bmFontLanguages.count(currentLanguageCode_) != 0; }

FontChoice TextFontConfig::choose(const std::string& layoutFont, float size) const {
    FontChoice choice;
    choice.size = size;
    if (usesBitmapFonts()) {
        auto named = bmFontNames.find(layoutFont);
        choice.bitmap = true;
        choice.font = named != bmFontNames.end() ? named->second : defaultBMFontName;
        auto sized = bmFontSizes.find(choice.font);
        choice.nativeSize = kDefaultBitmapFontSize;
        // A listed size that could not scale anything keeps the default.
        if (sized != bmFontSizes.end() && std::isfinite(sized->second) && sized->second > 0) {
            choice.nativeSize = sized->second;
        }
        choice.scale = size / choice.nativeSize;
        return choice;
    }
    auto named = systemFontNames.find(layoutFont);
    choice.font = named != systemFontNames.end() ? named->second : defaultSystemFontName;
    return choice;
}

void TextFontConfig::resetForTests() {
    currentLanguageCode_.clear();
    defaultBMFontName.clear();
    bmFontNames.clear();
    bmFontLanguages.clear();
    bmFontSizes.clear();
    defaultSystemFontName.clear();
    systemFontNames.clear();
}

}  // namespace engine
