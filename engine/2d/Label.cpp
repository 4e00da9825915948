/*
 * Breaks and measures label texts through TextMetrics, keeps the node's content size in step with
 * them, and draws one coloured quad for each line that has a width. The setters for text, font
 * size, area and line breaking lead to updateContent, which measures with what style() returns;
 * alignment, colour and effects leave the size alone. Drawing goes by lineLengths, a cache that
 * notices a changed text or style by itself. CharMapLabel brings its own style, advance, line
 * height and content size and shares the draw code.
 */
#include "2d/Label.h"

#include <algorithm>
#include <cmath>

#include "2d/TextNodeKinds.h"
#include "base/Log.h"
#include "core/ProgramState.h"
#include "core/Renderer.h"
#include "ui/TextFontConfig.h"

namespace engine {
namespace {

// The four label kinds are text classes from load time on.
const bool kRegistered = [] {
    TextNodeKinds::registerClass<Label>();
    TextNodeKinds::registerClass<VectorFontLabel>();
    TextNodeKinds::registerClass<BitmapFontLabel>();
    TextNodeKinds::registerClass<CharMapLabel>();
    return true;
}();

// A width or height that is negative, infinite or NaN becomes 0, which stands for no limit on that
// axis.
float dimension(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

template <typename T>
T* autoreleased(T* label) {
    // init runs on the finished object, so its call to the virtual updateContent reaches
    // CharMapLabel's version; from the base constructor it would not. A label that fails is
    // deleted here and the caller gets null.
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

const char* hName(TextHAlignment a) {
    switch (a) {
        case TextHAlignment::Center: return "center";
        case TextHAlignment::Right: return "right";
        default: return "left";
    }
}

}  // namespace

Label::Label() : Label(Kind::SystemFont) {}

// Naming the constant counts as a use of it, as nothing else reads it.
Label::Label(Kind kind) : kind_(kind) { (void)kRegistered; }

Label::~Label() = default;

Label* Label::create() { return autoreleased(new Label()); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    label->setFontName(font);
    label->setFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    // The calls above measure an empty text; set last, the text is measured once, at its final
    // size and area. A refused font size leaves the default of 20.
    label->setString(text);
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    updateContent();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting an unchanged text every frame costs a comparison and no measuring.
    if (text == text_) return;
    text_ = text;
    updateContent();
}

void Label::setFontSize(float size) {
    if (!std::isfinite(size) || size <= 0) {
        Log::error("Label: font size %g refused", static_cast<double>(size));
        return;
    }
    fontSize_ = size;
    updateContent();
}

void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    // Neither outline nor shadow counts in the measured size, so nothing is measured again. A
    // negative size becomes 0.
    outlineSize_ = std::max(0, size);
}

void Label::enableShadow(const Color4B& color, const Size& offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::disableEffects() {
    outlineSize_ = 0;
    outlineColor_ = Color4B(0, 0, 0, 0);
    shadow_ = false;
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(dimension(width), dimension(height));
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool on) {
    lineBreakWithoutSpace_ = on;
    updateContent();
}

// Gathers what breaking and measuring depend on besides the text. A new setting that affects line
// breaks belongs here and in the comparison in lineLengths, and its setter has to call
// updateContent.
TextStyle Label::style() const {
    TextStyle s;
    s.fontSize = fontSize_;
    s.areaWidth = dimensions_.width;
    s.areaHeight = dimensions_.height;
    s.lineBreakWithoutSpaces = lineBreakWithoutSpace_;
    return s;
}

void Label::updateContent() { setContentSize(TextMetrics::contentSize(text_, style())); }

std::vector<std::string> Label::getLines() const { return TextMetrics::breakLines(text_, style()); }

// The largest code point count times the advance, by the line count times the line height. Both
// factors are virtual: for a CharMapLabel with 10 x 24 items, "12\n345" has lines of 2 and 3 code
// points, so the result is 30 x 48.
Size Label::getRenderedSize() const {
    float widest = 0;
    const std::vector<std::string> lines = getLines();
    for (const std::string& line : lines) {
        widest = std::max(widest, static_cast<float>(TextMetrics::codePointCount(line)) * getAdvance());
    }
    return Size(widest, static_cast<float>(lines.size()) * getLineHeight());
}

const std::vector<std::size_t>& Label::lineLengths() {
    const TextStyle now = style();
    const TextStyle& was = broken_.style;
    // The text is compared last, after the cheap style fields, and the made flag keeps the blank
    // starting cache from passing as a result. The returned reference points into the cache, so
    // its contents change when a later call finds another text or style.
    const bool same = broken_.made && was.fontSize == now.fontSize && was.areaWidth == now.areaWidth &&
                      was.areaHeight == now.areaHeight && was.lineBreakWithoutSpaces == now.lineBreakWithoutSpaces &&
                      broken_.text == text_;
    if (same) return broken_.lengths;
    broken_.lengths.clear();
    for (const std::string& line : TextMetrics::breakLines(text_, now)) {
        broken_.lengths.push_back(TextMetrics::codePointCount(line));
    }
    broken_.text = text_;
    broken_.style = now;
    broken_.made = true;
    return broken_.lengths;
}

float Label::getLineHeight() const { return TextMetrics::lineHeight(fontSize_); }

float Label::getAdvance() const { return TextMetrics::advance(fontSize_); }

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (!renderer) return;
    // One quad per drawn line, placed as the alignment says.
    const std::vector<std::size_t>& lines = lineLengths();
    if (lines.empty()) return;
    const Size& box = getContentSize();
    const float lineHeight = getLineHeight();
    const float textHeight = static_cast<float>(lines.size()) * lineHeight;
    // The upper edge of the first line, with y running up. For a box 100 high and two lines of 20,
    // the text is 40 high: Top starts at 100, Center at (100 + 40) / 2 = 70, leaving 30 above and
    // below, and Bottom at 40.
    float top = box.height;
    if (vAlignment_ == TextVAlignment::Center) top = (box.height + textHeight) / 2;
    if (vAlignment_ == TextVAlignment::Bottom) top = textHeight;
    // The text keeps its own colour and takes just the opacity from the node: alpha 128 at
    // displayed opacity 128 gives 128 * 128 / 255 = 64.
    const Color4B color(textColor_.r, textColor_.g, textColor_.b,
                        static_cast<uint8_t>(textColor_.a * getDisplayedOpacity() / 255));
    // The renderer copies the quads: one scratch list serves every label.
    thread_local std::vector<Quad> quads;
    quads.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = static_cast<float>(lines[i]) * getAdvance();
        // An empty line draws nothing but keeps its row, since the height below is worked out from
        // i.
        if (width <= 0) continue;
        float x = 0;
        if (hAlignment_ == TextHAlignment::Center) x = (box.width - width) / 2;
        if (hAlignment_ == TextHAlignment::Right) x = box.width - width;
        const float y2 = top - static_cast<float>(i) * lineHeight, y1 = y2 - lineHeight;
        Quad q;
        q.bl = QuadVertex{Vec2(x, y1), color, Vec2(0, 1)};
        q.br = QuadVertex{Vec2(x + width, y1), color, Vec2(1, 1)};
        q.tl = QuadVertex{Vec2(x, y2), color, Vec2(0, 0)};
        q.tr = QuadVertex{Vec2(x + width, y2), color, Vec2(1, 0)};
        quads.push_back(q);
    }
    if (quads.empty()) return;
    ProgramState* state = getQuadProgramState();
    // The renderer is handed the command's address, so the command is a member and not a local
    // that would be gone when draw returns.
    command_.init(kDrawCommandOrder, nullptr, state, blend_, quads.data(), quads.size(), transform, flags);
    renderer->addCommand(&command_);
}

void Label::describe(NodeDescription& out) const {
    Node::describe(out);
    out.texts.push_back(text_);
    out.fields.emplace_back("font", "\"" + font_ + "\"");
    out.fields.emplace_back("fontSize", formatDumpNumber(fontSize_));
    // Left is the default and is left out of the description.
    if (hAlignment_ != TextHAlignment::Left) out.fields.emplace_back("align", hName(hAlignment_));
}

// ---- the other kinds

VectorFontLabel* VectorFontLabel::create(const std::string& text, const std::string& fontFile, float fontSize,
                                         const Size& dimensions, TextHAlignment hAlignment,
                                         TextVAlignment vAlignment) {
    VectorFontLabel* label = autoreleased(new VectorFontLabel());
    if (!label) return nullptr;
    label->setFontName(fontFile);
    label->setFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    label->setString(text);
    return label;
}

std::string BitmapFontLabel::fontFileFor(const std::string& font) {
    const std::string suffix = ".fnt";
    // The length test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix. "score" becomes "fonts/score.fnt", while "ui/score.fnt" is returned
    // as it is.
    if (font.size() >= suffix.size() && font.compare(font.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return font;
    }
    return "fonts/" + font + suffix;
}

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& font, float width,
                                         TextHAlignment hAlignment) {
    BitmapFontLabel* label = autoreleased(new BitmapFontLabel());
    if (!label) return nullptr;
    label->setBMFontFilePath(font);
    // A height of 0 lets the label grow with its lines; a width of 0 also turns wrapping off.
    label->setDimensions(width, 0);
    label->setHorizontalAlignment(hAlignment);
    label->setString(text);
    return label;
}

void BitmapFontLabel::setBMFontFilePath(const std::string& font) {
    // Sizes are looked up by the resolved file name, so "score" and "fonts/score.fnt" find the
    // same entry. An entry that is not finite or not positive falls back to the default. Choosing
    // a font replaces the font size, so a size of one's own has to be set afterwards.
    const std::string file = fontFileFor(font);
    setFontName(file);
    const auto& sizes = TextFontConfig::getInstance().bmFontSizes;
    const auto found = sizes.find(file);
    float native = TextFontConfig::kDefaultBitmapFontSize;
    if (found != sizes.end() && std::isfinite(found->second) && found->second > 0) native = found->second;
    setFontSize(native);
}

CharMapLabel* CharMapLabel::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                   int itemHeight, int startCharCode) {
    CharMapLabel* label = autoreleased(new CharMapLabel());
    if (!label) return nullptr;
    label->setFontName(charMapFile);
    // The item sizes go in before setFontSize and setString, because both measure with them.
    label->itemWidth_ = static_cast<float>(std::max(0, itemWidth));
    label->itemHeight_ = static_cast<float>(std::max(0, itemHeight));
    label->startChar_ = startCharCode;
    // setFontSize refuses 0, so an item without height falls back to 20.
    label->setFontSize(label->itemHeight_ > 0 ? label->itemHeight_ : 20.0f);
    label->setString(text);
    label->updateContent();
    return label;
}

TextStyle CharMapLabel::style() const {
    TextStyle s = Label::style();
    // With no area there is nothing to wrap at; the dimensions come back in updateContent.
    s.areaWidth = 0;
    s.areaHeight = 0;
    return s;
}

void CharMapLabel::updateContent() {
    // Items do not wrap: only "\n" breaks a line.
    Size size = getRenderedSize();
    // A given dimension replaces the measured one on its own axis: text measuring 30 x 48 in
    // dimensions (100, 0) gives 100 x 48.
    if (getDimensions().width > 0) size.width = getDimensions().width;
    if (getDimensions().height > 0) size.height = getDimensions().height;
    setContentSize(size);
}

}  // namespace engine
