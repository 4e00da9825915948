#pragma once
// The library's door to the host's native edit box, on-screen keyboard and
// clipboard. Static operations only, without state or lock; each hands on to
// the platform's operation of the same name (AndroidInputHelper). Callers run
// on the GL thread. Closing callers call closeEditText, then closeKeyboard.
//
// The host reports back through named notifications (Constants/DeviceConstants.h)
// that reach the GL-thread observers through the cross-thread queues:
// "ui_keyboard_did_show" ("height", "screen_height", "screen_width"),
// "ui_keyboard_did_hide", "ui_input_text_updated" and "ui_input_text_done"
// ("text"), "ui_input_got_focus" and "ui_input_lost_focus".

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class EditBox;
}  // namespace engine

class InputHelper {
public:
    InputHelper() = delete;

    static void showEditText();
    static void hideEditText();
    // Opens the edit box for typing.
    static void openEditText();
    // Opens it holding the start text, limited to the maximum length.
    static void openEditText(const std::string& text, int32_t maxLength);
    static void closeEditText();
    static void openKeyboard();
    static void closeKeyboard();
    // A leaving screen's edit boxes hidden with their keyboards closed, then
    // the host's edit box and keyboard closed. Null boxes are skipped.
    static void closeInput(const std::vector<engine::EditBox*>& boxes = {});
    static void copyToClipboard(const std::string& text);
    // Limits the open edit box.
    static void setMaxLength(int32_t maxLength);
};
