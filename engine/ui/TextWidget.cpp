#include "ui/TextWidget.h"

#include "2d/TextMetrics.h"

namespace engine {

bool TextWidget::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreContentAdaptWithSize(true);
    return true;
}

std::size_t TextWidget::getStringLength() const { return TextMetrics::codePointCount(text_); }

}  // namespace engine
