/*
 * Holds the text settings and turns them into the font choice and the TextStyle used for
 * measuring. Setters for values that feed the measures call rendererSizeChanged after storing
 * them.
 */
#include "ui/StyledTextWidget.h"

#include <cmath>

namespace engine {

void StyledTextWidget::setFontSize(float size) {
    // NaN and infinity become 0 as well as negative sizes.
    fontSize_ = std::isfinite(size) && size > 0 ? size : 0.0f;
    rendererSizeChanged();
}

void StyledTextWidget::setTextAreaSize(const Size& size) {
    textArea_ = size;
    rendererSizeChanged();
}

void StyledTextWidget::setLineBreakWithoutSpaces(bool enabled) {
    lineBreakWithoutSpaces_ = enabled;
    rendererSizeChanged();
}

FontChoice StyledTextWidget::getFontChoice() const {
    return TextFontConfig::getInstance().choose(fontName_, fontSize_);
}

TextStyle StyledTextWidget::getTextStyle() const {
    TextStyle style;
    style.fontSize = fontSize_;
    style.lineBreakWithoutSpaces = lineBreakWithoutSpaces_;
    // One positive side is enough: an area of (200, 0) is used as it is, with height 0, and the
    // content size is not consulted.
    if (textArea_.width > 0 || textArea_.height > 0) {
        style.areaWidth = textArea_.width;
        style.areaHeight = textArea_.height;
    } else if (!isIgnoreContentAdaptWithSize()) {
        style.areaWidth = getContentSize().width;
        style.areaHeight = getContentSize().height;
    }
    return style;
}

// Copies fields only, without calling rendererSizeChanged.
void StyledTextWidget::copyTextStyle(const StyledTextWidget& model) {
    fontName_ = model.fontName_;
    fontSize_ = model.fontSize_;
    textColor_ = model.textColor_;
    hAlign_ = model.hAlign_;
    vAlign_ = model.vAlign_;
    textArea_ = model.textArea_;
    lineBreakWithoutSpaces_ = model.lineBreakWithoutSpaces_;
}

}  // namespace engine
