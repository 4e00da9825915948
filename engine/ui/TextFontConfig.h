#pragma once
// The font configuration of the text widgets (an extension of this engine):
// by the current language, a text drawn in a layout font uses either a bitmap
// font or a system font. The settings keep the names the system assigns to;
// each map is replaced whole by an assignment. GL thread only.

#include <string>
#include <unordered_map>

namespace engine {

// The font a text was given.
struct FontChoice {
    bool bitmap = false;
    // The bitmap font file, or the system font name.
    std::string font;
    // The bitmap font's own size (0 for a system font).
    float nativeSize = 0.0f;
    // The size asked for.
    float size = 0.0f;
    // size / nativeSize for a bitmap font, else 1.
    float scale = 1.0f;

    bool operator==(const FontChoice& other) const {
        return bitmap == other.bitmap && font == other.font && nativeSize == other.nativeSize &&
               size == other.size && scale == other.scale;
    }
};

class TextFontConfig {
public:
    // The size of a bitmap font that bmFontSizes does not list.
    static constexpr float kDefaultBitmapFontSize = 20.0f;

    static TextFontConfig& getInstance();

    TextFontConfig(const TextFontConfig&) = delete;
    TextFontConfig& operator=(const TextFontConfig&) = delete;

    void setCurrentLanguageCode(const std::string& code) { currentLanguageCode_ = code; }
    const std::string& getCurrentLanguageCode() const { return currentLanguageCode_; }

    // Bitmap font of a layout font that bmFontNames does not list.
    std::string defaultBMFontName;
    // Layout font name -> bitmap font file.
    std::unordered_map<std::string, std::string> bmFontNames;
    // Language codes that use bitmap fonts (code -> code; the keys count).
    std::unordered_map<std::string, std::string> bmFontLanguages;
    // Bitmap font file -> its native size.
    std::unordered_map<std::string, float> bmFontSizes;
    // System font of a layout font that systemFontNames does not list.
    std::string defaultSystemFontName;
    // Layout font name -> system font name.
    std::unordered_map<std::string, std::string> systemFontNames;

    bool usesBitmapFonts() const;
    // The font of a text in a layout font at a size: a bitmap font when the
    // current language is listed, else a system font.
    FontChoice choose(const std::string& layoutFont, float size) const;

    // Everything back to empty. Run by the engine's reset.
    void resetForTests();

private:
    TextFontConfig();

    std::string currentLanguageCode_;
};

}  // namespace engine
