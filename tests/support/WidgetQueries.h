#pragma once
// What the named widget below a window's root shows, for the scene-graph
// tests; a stage takes them in as a base.

#include <string>

#include "Constants/ui/ui.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace stagefixture {

struct WidgetQueries {
    // The label's text; "<missing>" without one.
    static std::string textOf(engine::Widget* root, const std::string& name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : std::string("<missing>");
    }
    // The button's title; "<missing>" without one.
    static std::string titleOf(engine::Widget* root, const std::string& name) {
        engine::Button* button = ui_get_child_button(root, name);
        return button != nullptr ? button->getTitleText() : std::string("<missing>");
    }
    static bool shown(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
    static bool bright(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isBright();
    }
};

}  // namespace stagefixture
