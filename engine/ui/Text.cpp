#include "ui/Text.h"

#include <cmath>

#include "2d/TextNodeKinds.h"

namespace engine {
namespace {

// Registers the exact class before the first text can be drawn.
const bool kRegistered = (TextNodeKinds::registerClass<Text>(), true);

}  // namespace

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* widget = create();
    if (!widget) return nullptr;
    widget->setFontName(fontName);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

Text::Text() { (void)kRegistered; }

bool Text::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreContentAdaptWithSize(true);
    return true;
}

void Text::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rendererSizeChanged();
}

std::size_t Text::getStringLength() const { return TextMetrics::codePointCount(text_); }

void Text::setFontName(const std::string& name) { fontName_ = name; }

void Text::setFontSize(float size) {
    fontSize_ = std::isfinite(size) && size > 0 ? size : 0.0f;
    rendererSizeChanged();
}

void Text::setTextAreaSize(const Size& size) {
    textArea_ = size;
    rendererSizeChanged();
}

void Text::setLineBreakWithoutSpaces(bool enabled) {
    lineBreakWithoutSpaces_ = enabled;
    rendererSizeChanged();
}

FontChoice Text::getFontChoice() const { return TextFontConfig::getInstance().choose(fontName_, fontSize_); }

TextStyle Text::getTextStyle() const {
    TextStyle style;
    style.fontSize = fontSize_;
    style.lineBreakWithoutSpaces = lineBreakWithoutSpaces_;
    if (textArea_.width > 0 || textArea_.height > 0) {
        style.areaWidth = textArea_.width;
        style.areaHeight = textArea_.height;
    } else if (!isIgnoreContentAdaptWithSize()) {
        style.areaWidth = getContentSize().width;
        style.areaHeight = getContentSize().height;
    }
    return style;
}

std::vector<std::string> Text::getLines() const { return TextMetrics::breakLines(text_, getTextStyle()); }

Size Text::getVirtualRendererSize() const { return TextMetrics::contentSize(text_, getTextStyle()); }

Size Text::getRenderedSize() const { return TextMetrics::renderedSize(text_, getTextStyle()); }

TextRenderInfo Text::getTextRenderInfo() const { return TextMetrics::textRenderInfo(text_, getTextStyle()); }

void Text::describe(NodeDescription& out) const {
    Widget::describe(out);
    out.texts.push_back(text_);
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const Text*>(model);
    if (!text) return;
    fontName_ = text->fontName_;
    fontSize_ = text->fontSize_;
    textColor_ = text->textColor_;
    hAlign_ = text->hAlign_;
    vAlign_ = text->vAlign_;
    textArea_ = text->textArea_;
    lineBreakWithoutSpaces_ = text->lineBreakWithoutSpaces_;
    text_ = text->text_;
    rendererSizeChanged();
}

}  // namespace engine
