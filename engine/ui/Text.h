#pragma once
// A text widget: a string in a layout font at a size and colour, aligned in
// its box, optionally in a text area. It is measured with the engine's fixed
// metrics (TextMetrics): with the automatic size (the default) its content
// size is the measured size, an area dimension above 0 standing in for the
// measured one, so an area (w, 0) wraps at w with a free height. With the
// automatic size off, the text is laid out in the content size. The font
// drawn is the font configuration's choice for the layout font
// (TextFontConfig). Text is an exact text class of the two-pass draw.

#include <string>
#include <vector>

#include "2d/TextMetrics.h"
#include "ui/TextFontConfig.h"
#include "ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 20.0f;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    Text();
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Code points, not bytes.
    std::size_t getStringLength() const;
    void setFontName(const std::string& name);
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
    std::vector<std::string> getLines() const;
    // The measured size with the area's dimensions in place (the automatic size).
    Size getVirtualRendererSize() const override;
    // The drawn size: the widest line by the lines' height.
    Size getRenderedSize() const;
    TextRenderInfo getTextRenderInfo() const;

    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string text_;
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color4B textColor_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Size textArea_;
    bool lineBreakWithoutSpaces_ = false;
};

}  // namespace engine
