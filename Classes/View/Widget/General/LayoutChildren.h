#pragma once
// What the layout-built panels and windows share: children looked up once by
// name (a missing one is a fault of the layout, reported with the caller's
// source file, function and line), texts written only when they change, and
// the tap test of a bound button. GL thread only; stateless.

#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace layout_children {

inline engine::Widget* child(engine::Widget* root, const char* name, const char* file, const char* function,
                             int line) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) engine::Log::assertion(file, function, line);
    return found;
}

inline engine::Text* childText(engine::Widget* root, const char* name, const char* file, const char* function,
                               int line) {
    engine::Text* found = ui_get_child_text(root, name);
    if (found == nullptr) engine::Log::assertion(file, function, line);
    return found;
}

// A piece of layout read with the common set-up of placed pieces, or null
// (reported) when it cannot be read.
inline engine::Widget* piece(const char* name, const char* file, const char* function, int line) {
    engine::Widget* found = nullptr;
    createWidget(found, name, engine::Vec2(0, 0));
    if (found == nullptr) engine::Log::assertion(file, function, line);
    return found;
}

inline void setShown(engine::Widget* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

// Shown, with the string written only when it differs from the one shown.
inline void showString(engine::Text* text, const std::string& string) {
    if (text == nullptr) return;
    text->setVisible(true);
    if (text->getString() != string) text->setString(string);
}

// Shown with the key's language text (the key itself when it is none).
inline void showText(engine::Text* text, const std::string& key) { showString(text, game::ui::getText(key)); }

// Shown, with the key's text as its title, written only when it differs.
inline void showButtonTitle(engine::Button* button, const std::string& key) {
    if (button == nullptr) return;
    button->setVisible(true);
    const std::string title = game::ui::getText(key);
    if (button->getTitleText() != title) button->setTitleText(title);
}

// A tap on a bound button of a visible layout: the button and its ancestors
// visible, the button bright, the touch inside it and every clipping parent.
inline bool buttonHit(engine::Widget* layout, engine::Widget* button, engine::Touch* touch) {
    return layout != nullptr && layout->isVisible() && button != nullptr && ui_button_is_clicked(button, touch);
}

// The same without the bright test.
inline bool childHit(engine::Widget* layout, engine::Widget* child, engine::Touch* touch) {
    return layout != nullptr && layout->isVisible() && child != nullptr && ui_is_clicked(child, touch);
}

}  // namespace layout_children

#define LAYOUT_CHILD(root, name) ::layout_children::child((root), (name), __FILE__, __func__, __LINE__)
#define LAYOUT_PIECE(name) ::layout_children::piece((name), __FILE__, __func__, __LINE__)
#define LAYOUT_TEXT(root, name) ::layout_children::childText((root), (name), __FILE__, __func__, __LINE__)
