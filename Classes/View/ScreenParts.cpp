/*
 * Places and dresses the pieces that screens share: a black mask, a popup's frame, a list in the
 * touch chain and a bar of tabs. The functions keep no state between calls and work on the nodes
 * the caller passes in. framePopup builds on screenSize and addMask, and showList later switches a
 * list that addList has placed.
 */
#include "View/ScreenParts.h"

#include <string>

#include "2d/ColorLayer.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Geometry.h"
#include "base/Log.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace screen_parts {

engine::Size screenSize() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

engine::ColorLayer* addMask(engine::Node* parent, const engine::Size& size, int zOrder, std::uint8_t alpha) {
    engine::ColorLayer* mask = engine::ColorLayer::create(engine::Color4B(0, 0, 0, alpha), size.width, size.height);
    // Without a parent the mask goes back before it is placed or hidden, so the caller has to do
    // both itself.
    if (mask == nullptr || parent == nullptr) return mask;
    mask->setAnchorPoint(engine::Vec2(0, 0));
    mask->setPosition(engine::Vec2(0, 0));
    mask->setVisible(false);
    parent->addChild(mask, zOrder);
    return mask;
}

engine::ColorLayer* framePopup(engine::Node* layer) {
    const engine::Size size = screenSize();
    layer->setContentSize(size);
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setPosition(engine::Vec2(0, 0));
    layer->setVisible(true);
    engine::ColorLayer* mask = addMask(layer, size, 1, 175);
    UIMenuTopLayer::addUIMenuTopCopy();
    layer->scheduleUpdate();
    return mask;
}

void addList(TouchChainMiddleLayer* screen, TouchChainNode* list, const engine::Size& size, int order) {
    if (screen == nullptr || list == nullptr) return;
    list->setAnchorPoint(engine::Vec2(0, 0));
    list->setPosition(engine::Vec2(0, 0));
    list->setContentSize(size);
    list->setTouchChainPriority(order);
    list->setVisible(true);
    list->setTouchChainEnabled(true);
    screen->addChild(list, order);
    screen->addTouchChainNode(list);
}

// Visibility and touch handling are switched before the hook runs, so onShow and onHide find the
// list already in its new state.
void showList(TouchChainNode* list, bool shown) {
    if (list == nullptr) return;
    list->setVisible(shown);
    list->setTouchChainEnabled(shown);
    if (shown) {
        list->onShow();
    } else {
        list->onHide();
    }
}

void titleTabs(engine::Widget* bar, const TabButton* tabs, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        engine::Button* button = ui_get_child_button(bar, tabs[i].button);
        if (button == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        button->setVisible(true);
        const std::string title = game::ui::getText(tabs[i].titleKey);
        // A second call in the same language leaves the label untouched, because the title is set
        // only when it differs.
        if (button->getTitleText() != title) button->setTitleText(title);
    }
}

// A missing button is passed over without a log here. A chosen index of count or more matches no
// tab and dims the whole bar.
void brightenTab(engine::Widget* bar, const TabButton* tabs, std::size_t count, std::size_t chosen) {
    for (std::size_t i = 0; i < count; ++i) {
        if (engine::Widget* button = ui_get_child_widget(bar, tabs[i].button)) button->setBright(i == chosen);
    }
}

}  // namespace screen_parts
