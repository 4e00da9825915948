/*
 * Shows an announcement text in a box that scrolls only when the text is too tall for it. Each
 * updateLayer call resets the scroll view and container to the box size, creates the text box if
 * needed, measures the wrapped text and grows the box to fit. The resulting height is then
 * compared with the visible height to choose between a fixed and a scrolling layout. The scroll
 * view, container and view width come from the base class and must be ready before the first
 * update.
 */
#include "View/NewAlliance/News/AllianceNewsAnnouncementScrollLayer.h"

#include <algorithm>
#include <new>

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

AllianceNewsAnnouncementScrollLayer* AllianceNewsAnnouncementScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceNewsAnnouncementScrollLayer());
}

AllianceNewsAnnouncementScrollLayer::~AllianceNewsAnnouncementScrollLayer() = default;

bool AllianceNewsAnnouncementScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    setLocalZOrder(kZOrder);
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Reports every click as not handled.
bool AllianceNewsAnnouncementScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }

void AllianceNewsAnnouncementScrollLayer::updateLayer(const std::string& text, float top, float bottom,
                                                      float boxWidth, float boxHeight,
                                                      const engine::Vec2& boxPosition,
                                                      const engine::Color4B& color) {
    const float w = viewWidth;
    topBorder = top;
    bottomBorder = bottom;
    actualHeight = boxHeight;
    if (scrollView != nullptr) {
        scrollView->setContentSize(engine::Size(w, boxHeight));
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, bottomBorder));
        scrollView->setVisible(true);
        scrollView->setInnerContainerSize(engine::Size(w, boxHeight));
    }
    if (container != nullptr) {
        container->setContentSize(engine::Size(w, boxHeight));
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    // Created on the first update that has a container; later updates reuse it and only change its
    // size, text and colour.
    if (textBox == nullptr && container != nullptr) {
        addPoolWidget(container, &pool, textBox, kBoxLayout, engine::Vec2(0, 0));
    }
    if (textBox == nullptr) return;
    engine::Text* label = ui_get_child_text(textBox, kText);
    engine::Widget* panel = ui_get_child_widget(textBox, kPanel);
    if (label == nullptr || panel == nullptr) return;

    const engine::Size box(boxWidth, boxHeight);
    label->setContentSize(box);
    label->setTextAreaSize(box);
    panel->setContentSize(box);
    textBox->setContentSize(box);
    textBox->setAnchorPoint(engine::Vec2(0, 0));
    textBox->setPosition(boxPosition);
    // Taken before the text is measured, as the base height against which growth is counted.
    const float h0 = label->getContentSize().height;

    // The height follows the text; lines break between words.
    label->setTextAreaSize(engine::Size(boxWidth, 0));
    label->setLineBreakWithoutSpaces(false);
    label->ignoreContentAdaptWithSize(true);
    label->setString(text);
    // Must follow the width, wrapping and string settings, since the measured height depends on
    // them.
    const engine::Size rendered = label->getVirtualRendererSize();
    label->setContentSize(engine::Size(boxWidth, rendered.height));
    label->setTextColor(color);

    // Clamped so that short text never shrinks the box. With h0 and boxHeight at 200, text 260
    // high gives extra 60 and h2 260, while text 150 high gives extra 0 and h2 200.
    const float extra = std::max(0.0f, rendered.height - h0);
    const float h2 = textBox->getContentSize().height + extra;
    panel->setContentSize(engine::Size(boxWidth, h2));
    textBox->setContentSize(engine::Size(boxWidth, h2));

    viewHeight = boxHeight;
    actualHeight = std::max(boxHeight, h2);
    if (scrollView == nullptr || container == nullptr) return;
    // Here the box fits the view, so the inner size equals the visible size and bouncing is off,
    // leaving nothing to scroll.
    if (!(actualHeight > viewHeight)) {
        container->setContentSize(engine::Size(w, viewHeight));
        container->setPosition(engine::Vec2(0, viewHeight - h2));
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, bottomBorder));
        scrollView->setInnerContainerSize(engine::Size(w, viewHeight));
        scrollView->setBounceEnabled(false);
    } else {
        // The inner container takes the full text box height, 260 over a view of 200 in the
        // example above, which leaves 60 to scroll.
        const float s = std::max(actualHeight, viewHeight);
        container->setContentSize(engine::Size(w, s));
        container->setPosition(engine::Vec2(0, 0));
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, bottomBorder));
        scrollView->setInnerContainerSize(engine::Size(w, s));
        scrollView->setBounceEnabled(true);
    }
}
