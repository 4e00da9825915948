#include "ui/Text.h"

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

void Text::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rendererSizeChanged();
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
    copyTextStyle(*text);
    text_ = text->text_;
    rendererSizeChanged();
}

}  // namespace engine
