#pragma once
// A text in a layout font at a size and colour, aligned in its box, optionally
// in a text area, measured with the engine's fixed metrics (TextMetrics).
// GL thread only.

#include "2d/TextMetrics.h"
#include "ui/TextFontConfig.h"
#include "ui/TextWidget.h"

namespace engine {

class StyledTextWidget : public TextWidget {
public:
    static constexpr float kDefaultFontSize = 20.0f;

    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    // Sizes below 0 count as 0.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setTextHorizontalAlignment(HAlign alignment) { hAlign_ = alignment; }
    HAlign getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(VAlign alignment) { vAlign_ = alignment; }
    VAlign getTextVerticalAlignment() const { return vAlign_; }
    // (0, 0): no area; (w, 0): wraps at w.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return textArea_; }
    // On: lines break at whatever code point would overflow, not at spaces.
    void setLineBreakWithoutSpaces(bool enabled);
    bool isLineBreakWithoutSpaces() const { return lineBreakWithoutSpaces_; }

    // The font drawn for the layout font and size in the current language.
    FontChoice getFontChoice() const;
    // What the measures use: size, area (the text area, else the content size
    // when the automatic size is off) and breaking.
    TextStyle getTextStyle() const;

protected:
    StyledTextWidget() = default;

    // The font, colour, alignment, area and breaking of the model.
    void copyTextStyle(const StyledTextWidget& model);

private:
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color4B textColor_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Size textArea_;
    bool lineBreakWithoutSpaces_ = false;
};

}  // namespace engine
