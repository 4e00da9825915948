/*
 * Looks up named children of a layout for the row and panel code; show and text turn a failed
 * lookup into a logged no-op instead of a null dereference. The source, function and line
 * parameters travel through unchanged, so the log points at the code that used the macro and not
 * at these helpers.
 */
#include "View/Widget/Building/BuildingRowWidgets.h"

#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "base/Log.h"
#include "ui/Widget.h"

namespace building_rows {

engine::Widget* child(engine::Widget* root, const char* name, const char* source, const char* function, int line) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) engine::Log::assertion(source, function, line);
    return found;
}

void show(engine::Widget* root, const char* name, bool visible, const char* source, const char* function,
          int line) {
    if (engine::Widget* found = child(root, name, source, function, line)) found->setVisible(visible);
}

void text(engine::Widget* root, const char* name, const std::string& keyOrText, const char* source,
          const char* function, int line) {
    // Tested before the language lookup, so a missing label costs one log entry and nothing is
    // written.
    if (ui_get_child_text(root, name) == nullptr) {
        engine::Log::assertion(source, function, line);
        return;
    }
    game::ui::setRawText(root, name, LanguageConfig::getInstance()->getString(keyOrText));
}

}  // namespace building_rows
