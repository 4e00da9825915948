/*
 * Builds a hidden text label from a pooled layout and measures batches of texts in that label's
 * style. make clones the label and hands the layout straight back to the pool; measureInStyle then
 * reads the clone's settings into a TextStyle and passes it to measure, which asks the platform
 * renderer or, without one, the engine's metrics.
 */
#include "View/Widget/MeasuringLabel.h"

#include "Constants/ui/ui.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "platform/PlatformSlot.h"
#include "ui/Text.h"

namespace measuring_label {

engine::Text* make(const std::string& layout, const std::string& child, const char* fontName, float fontSize,
                   const engine::Size& area) {
    UIPoolManager* pool = UIPoolManager::getInstance();
    engine::Widget* root = pool != nullptr ? pool->getWidget(layout) : nullptr;
    engine::Text* source = ui_get_child_text(root, child);
    if (source == nullptr) {
        ENGINE_ASSERT_LOG();
        // A non-null root implies a non-null pool, so this one check covers both.
        if (root != nullptr) pool->recycleWidget(root);
        return nullptr;
    }
    engine::Text* label = text_clone(source);
    pool->recycleWidget(root);
    if (label == nullptr) return nullptr;
    // The caller owns this reference and must release it; the label is given no parent here that
    // would hold it.
    label->retain();
    label->setEnabled(false);
    label->setTouchEnabled(false);
    label->setSwallowTouches(false);
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setTextHorizontalAlignment(engine::HAlign::Left);
    label->setTextVerticalAlignment(engine::VAlign::Top);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2(0, 0));
    label->setVisible(false);
    label->setLineBreakWithoutSpaces(true);
    label->setContentSize(area);
    label->setTextAreaSize(area);
    return label;
}

engine::MultiTextRenderInfo measure(const std::vector<std::string>& texts, const engine::TextStyle& style) {
    if (TextBatchMeasure* renderer = engine::PlatformSlot<TextBatchMeasure>::get()) {
        return renderer->measure(texts, style);
    }
    return engine::TextMetrics::multiTextRenderInfo(texts, style);
}

engine::MultiTextRenderInfo measureInStyle(const std::vector<std::string>& texts, engine::Text* label) {
    engine::TextStyle style;
    // Only font size, area width and line breaking reach the measure; the font name and the area's
    // height do not.
    style.fontSize = label->getFontSize();
    style.areaWidth = label->getTextAreaSize().width;
    style.lineBreakWithoutSpaces = label->isLineBreakWithoutSpaces();
    return measure(texts, style);
}

}  // namespace measuring_label
