#pragma once
// A text in a bitmap font (a ".fnt" file). Measured with the fixed metrics
// at the font's native size from the font configuration (20 when it lists
// none); one line per "\n". An exact text class of the two-pass draw.
// GL thread only.

#include "ui/TextWidget.h"

namespace engine {

class BitmapFontText : public TextWidget {
public:
    static BitmapFontText* create();
    static BitmapFontText* create(const std::string& text, const std::string& fontFile);

    BitmapFontText();

    void setString(const std::string& text);
    void setFntFile(const std::string& fontFile);
    const std::string& getFntFile() const { return fontFile_; }
    // The native size the font is measured at.
    float getFontSize() const;

    Size getVirtualRendererSize() const override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string fontFile_;
};

}  // namespace engine
