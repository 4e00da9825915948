#pragma once
// The native edit box, keyboard and clipboard of the Android host: every
// operation is one call of a static method of the host's Java class
// "com/vantel/common/input/InputHelper". Static operations only, no state.
// GL thread, as the edit box that calls it; a call runs on the calling thread's
// attached environment.

#include <cstdint>
#include <string>

class AndroidInputHelper {
public:
    AndroidInputHelper() = delete;

    static void showEditText();
    static void hideEditText();
    static void openEditText();
    static void openEditText(const std::string& text, int32_t maxLength);
    static void closeEditText();
    static void openKeyboard();
    static void closeKeyboard();
    static void copyToClipboard(const std::string& text);
    static void setMaxLength(int32_t maxLength);
};

// Host calls: each looks its static method up on every call, from any thread;
// a missing method is logged as "jni: no method: <method>" and nothing happens.
void java_showEditText();
void java_hideEditText();
void java_openEditText();
void java_openEditText(const std::string& text, int maxLength);
void java_closeEditText();
void java_openKeyboard();
void java_closeKeyboard();
void java_copyToClipboard(const std::string& text);
void java_setMaxLength(int maxLength);
