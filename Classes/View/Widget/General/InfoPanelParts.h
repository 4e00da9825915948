#pragma once
// What the information panels of this folder share: their children looked
// up once by name (a missing one is a fault of the layout, reported with the
// caller's function and line) and texts written only when they change.
// GL thread only; stateless.

#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "base/Log.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace info_panel {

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

}  // namespace info_panel

#define INFO_PANEL_CHILD(root, name) ::info_panel::child((root), (name), __FILE__, __func__, __LINE__)
#define INFO_PANEL_TEXT(root, name) ::info_panel::childText((root), (name), __FILE__, __func__, __LINE__)
