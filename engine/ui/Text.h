#pragma once
// A text widget: a string in a layout font at a size and colour, aligned in
// its box, optionally in a text area. It is measured with the engine's fixed
// metrics (TextMetrics): with the automatic size (the default) its content
// size is the measured size, an area dimension above 0 standing in for the
// measured one, so an area (w, 0) wraps at w with a free height. With the
// automatic size off, the text is laid out in the content size. The font
// drawn is the font configuration's choice for the layout font
// (TextFontConfig). Text is an exact text class of the two-pass draw.
//
// GL thread only.

#include <string>
#include <vector>

#include "ui/StyledTextWidget.h"

namespace engine {

class Text : public StyledTextWidget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    Text();

    void setString(const std::string& text);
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
};

}  // namespace engine
