#pragma once
// Labels: a text in a font at a size, measured with the fixed text metrics
// (TextMetrics), so the content size is the same on every machine. Label is
// the system-font label; VectorFontLabel, BitmapFontLabel and CharMapLabel
// are the other kinds. Each of the four is a text class of the two-pass draw
// by its exact type: a class derived from one is not text.
//
// The content size is the measured size of the text in the label's
// dimensions (0 x 0: free; (w, 0): wraps at w, as high as its lines).
//
// GL thread only.

#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/TextMetrics.h"
#include "core/BlendFunc.h"
#include "core/QuadCommand.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    enum class Kind { SystemFont, VectorFont, BitmapFont, CharMap };

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);

    Label();
    ~Label() override;

    bool init() override;

    Kind getKind() const { return kind_; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::size_t getStringLength() const { return TextMetrics::codePointCount(text_); }

    // The font: a system font name, a font file, a bitmap font file or a
    // character map picture, by kind.
    void setFontName(const std::string& font) { font_ = font; }
    const std::string& getFontName() const { return font_; }
    void setSystemFontName(const std::string& font) { setFontName(font); }
    const std::string& getSystemFontName() const { return font_; }
    // The size the metrics measure with; not positive or not finite is refused.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setSystemFontSize(float size) { setFontSize(size); }
    float getSystemFontSize() const { return fontSize_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int size);
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }
    void enableShadow(const Color4B& color, const Size& offset);
    bool isShadowEnabled() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    void disableEffects();

    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        hAlignment_ = h;
        vAlignment_ = v;
    }

    // The text area; negative or not finite dimensions count as 0.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }

    void setLineBreakWithoutSpace(bool on);
    bool isLineBreakWithoutSpace() const { return lineBreakWithoutSpace_; }

    // The lines drawn and the size they take (the drawn size, whatever the area).
    std::vector<std::string> getLines() const;
    Size getRenderedSize() const;
    virtual float getLineHeight() const;
    // One code point's advance.
    virtual float getAdvance() const;

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
    void describe(NodeDescription& out) const override;

protected:
    explicit Label(Kind kind);
    virtual TextStyle style() const;
    // Measures again and sets the content size.
    virtual void updateContent();

private:
    Kind kind_;
    std::string text_;
    std::string font_;
    float fontSize_ = 20.0f;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 0};
    int outlineSize_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Size dimensions_;
    bool lineBreakWithoutSpace_ = false;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
    QuadCommand command_;
    // The code points of each drawn line, broken for the text and style
    // they were broken with: a label is drawn every frame, its text and
    // style change seldom.
    struct BrokenLines {
        bool made = false;
        std::string text;
        TextStyle style;
        std::vector<std::size_t> lengths;
    };
    BrokenLines broken_;
    const std::vector<std::size_t>& lineLengths();
};

// A label in a vector font file at a size.
class VectorFontLabel : public Label {
public:
    static VectorFontLabel* create(const std::string& text, const std::string& fontFile, float fontSize,
                                   const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                                   TextVAlignment vAlignment = TextVAlignment::Top);
    VectorFontLabel() : Label(Kind::VectorFont) {}
};

// A label in a bitmap font: "fonts/<name>.fnt", or the file as given when it
// ends in ".fnt". It measures at the font's native size (the text font
// configuration's bitmap font sizes, 20 when absent) unless a size is set.
class BitmapFontLabel : public Label {
public:
    static BitmapFontLabel* create(const std::string& text, const std::string& font, float width = 0,
                                   TextHAlignment hAlignment = TextHAlignment::Left);
    BitmapFontLabel() : Label(Kind::BitmapFont) {}

    static std::string fontFileFor(const std::string& font);
    void setBMFontFilePath(const std::string& font);
    const std::string& getBMFontFilePath() const { return getFontName(); }
};

// A label of fixed-size character pictures: every code point is one item
// (width x height) of the map; lines break at "\n" only.
class CharMapLabel : public Label {
public:
    static CharMapLabel* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharCode);
    CharMapLabel() : Label(Kind::CharMap) {}

    float getItemWidth() const { return itemWidth_; }
    float getItemHeight() const { return itemHeight_; }
    int getStartCharCode() const { return startChar_; }
    float getLineHeight() const override { return itemHeight_; }
    float getAdvance() const override { return itemWidth_; }

protected:
    TextStyle style() const override;
    void updateContent() override;

private:
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
