#pragma once
// Notification names and stored keys of the device and text-input bridges: the
// events the host posts about its native edit box and on-screen keyboard
// (observed on the GL thread) with the argument keys they carry, and the
// key-value store key of the device UID.
// Identifiers: the text in capitals; argument keys get the suffix _KEY.

#include <array>

// The keyboard is up: "height", "screen_height", "screen_width" (numbers).
inline constexpr const char* UI_KEYBOARD_DID_SHOW = "ui_keyboard_did_show";
inline constexpr const char* UI_KEYBOARD_DID_HIDE = "ui_keyboard_did_hide";
// The edit box's text after a change, and when typing ends: "text".
inline constexpr const char* UI_INPUT_TEXT_UPDATED = "ui_input_text_updated";
inline constexpr const char* UI_INPUT_TEXT_DONE = "ui_input_text_done";
inline constexpr const char* UI_INPUT_GOT_FOCUS = "ui_input_got_focus";
inline constexpr const char* UI_INPUT_LOST_FOCUS = "ui_input_lost_focus";

// Argument keys of the events above.
inline constexpr const char* KEYBOARD_HEIGHT_KEY = "height";
inline constexpr const char* KEYBOARD_SCREEN_HEIGHT_KEY = "screen_height";
inline constexpr const char* KEYBOARD_SCREEN_WIDTH_KEY = "screen_width";
inline constexpr const char* INPUT_TEXT_KEY = "text";

// Key-value store: the device UID (the guest login's credential; never logged).
inline constexpr const char* QWN_DEVICE_UID = "qwn_device_uid";

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 11> DEVICE_CONSTANTS = {
    UI_KEYBOARD_DID_SHOW,
    UI_KEYBOARD_DID_HIDE,
    UI_INPUT_TEXT_UPDATED,
    UI_INPUT_TEXT_DONE,
    UI_INPUT_GOT_FOCUS,
    UI_INPUT_LOST_FOCUS,
    KEYBOARD_HEIGHT_KEY,
    KEYBOARD_SCREEN_HEIGHT_KEY,
    KEYBOARD_SCREEN_WIDTH_KEY,
    INPUT_TEXT_KEY,
    QWN_DEVICE_UID,
};
