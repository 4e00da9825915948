/*
 * Loads layouts by bare name, sets them up and hangs them into a parent, and lines widgets up in a
 * row. The overload that measures from the top builds on the one that takes a position, and the
 * row by names builds on the row by pointers.
 */
#include "Constants/ui/new_widget.h"

#include <cstdio>

#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "core/Director.h"
#include "ui/LayoutReader.h"
#include "ui/Widget.h"

namespace game {
namespace ui {

engine::Widget* createWidget(engine::Node* parent, const std::string& name, const engine::Vec2& position) {
    if (parent == nullptr || name.empty()) return nullptr;
    engine::Widget* widget = engine::LayoutReader::load("ui/new/" + name + ".csb");
    if (widget == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    initWidget(widget, position);
    parent->addChild(widget);
    return widget;
}

engine::Widget* createWidget(engine::Node* parent, const std::string& name, float distanceFromTop) {
    // The height is known only once the layout is loaded, so the widget is placed at the origin
    // first and moved afterwards.
    engine::Widget* widget = createWidget(parent, name, engine::Vec2(0, 0));
    if (widget == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    const float visibleHeight = engine::Director::getInstance().getVisibleSize().height;
    // The height is subtracted because y is taken as the bottom edge: with 960 visible, a distance
    // of 100 and a height of 200, y is 660 and the top edge lies at 860.
    widget->setPosition(engine::Vec2(0, visibleHeight - distanceFromTop - widget->getContentSize().height));
    return widget;
}

void arrangeWidgetsHorizontally(const std::vector<engine::Widget*>& widgets, float spacing) {
    const engine::Widget* first = nullptr;
    for (const engine::Widget* widget : widgets) {
        if (widget != nullptr) {
            first = widget;
            break;
        }
    }
    // The first widget fixes the left edge even when it is hidden; it then takes no room itself.
    if (first == nullptr) return;
    const auto extent = [](const engine::Widget* w) { return w->getContentSize().width * w->getScaleX(); };
    // Position minus the anchor's share gives the left edge: x 60, width 100 and anchor 0.5 start
    // the row at 10. With spacing 5 the next left edge is 115.
    float x = first->getPositionX() - extent(first) * first->getAnchorPoint().x;
    for (engine::Widget* widget : widgets) {
        if (widget == nullptr || !widget->isVisible()) continue;
        widget->setPositionX(x + extent(widget) * widget->getAnchorPoint().x);
        x += extent(widget) + spacing;
    }
}

void arrangeWidgetsHorizontally(engine::Widget* root, const std::vector<std::string>& names, float spacing) {
    if (root == nullptr) return;
    std::vector<engine::Widget*> widgets;
    widgets.reserve(names.size());
    // A name not found goes in as null, which the row function skips.
    for (const std::string& name : names) widgets.push_back(getWidget(root, name));
    arrangeWidgetsHorizontally(widgets, spacing);
}

}  // namespace ui
}  // namespace game
