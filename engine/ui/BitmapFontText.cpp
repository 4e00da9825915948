/*
 * Measures a string at a font size that is looked up by the font file's name. The size is looked
 * up again for each measurement and not stored in the widget, so a new name takes effect through
 * the next getVirtualRendererSize. Whatever changes the text or the name must call
 * rendererSizeChanged afterwards.
 */
#include "ui/BitmapFontText.h"

#include <cmath>

#include "2d/TextMetrics.h"
#include "2d/TextNodeKinds.h"
#include "ui/TextFontConfig.h"

namespace engine {
namespace {

const bool kRegistered = (TextNodeKinds::registerClass<BitmapFontText>(), true);

}  // namespace

BitmapFontText* BitmapFontText::create() { return createAutoreleased<BitmapFontText>(); }

BitmapFontText* BitmapFontText::create(const std::string& text, const std::string& fontFile) {
    BitmapFontText* widget = create();
    if (!widget) return nullptr;
    widget->setFntFile(fontFile);
    widget->setString(text);
    return widget;
}

BitmapFontText::BitmapFontText() { (void)kRegistered; }

void BitmapFontText::setString(const std::string& text) {
    text_ = text;
    rendererSizeChanged();
}

void BitmapFontText::setFntFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    rendererSizeChanged();
}

float BitmapFontText::getFontSize() const {
    const auto& sizes = TextFontConfig::getInstance().bmFontSizes;
    auto found = sizes.find(fontFile_);
    // A listed size that is NaN, infinite, zero or negative is treated like a missing entry, so
    // such a value never reaches the text measurement.
    if (found != sizes.end() && std::isfinite(found->second) && found->second > 0) return found->second;
    return TextFontConfig::kDefaultBitmapFontSize;
}

Size BitmapFontText::getVirtualRendererSize() const {
    TextStyle style;
    style.fontSize = getFontSize();
    return TextMetrics::contentSize(text_, style);
}

void BitmapFontText::describe(NodeDescription& out) const {
    Widget::describe(out);
    out.texts.push_back(text_);
    if (!fontFile_.empty()) out.fields.emplace_back("font", fontFile_);
}

Widget* BitmapFontText::createCloneInstance() const { return BitmapFontText::create(); }

void BitmapFontText::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const BitmapFontText*>(model);
    if (!text) return;
    // The fields are assigned directly instead of through the two setters, so the size change is
    // announced once, after both are in place.
    fontFile_ = text->fontFile_;
    text_ = text->text_;
    rendererSizeChanged();
}

}  // namespace engine
