/*
 * Turns edit box, keyboard and clipboard operations into calls of static Java methods on one host
 * class. Each class method only forwards to the free function with the matching java_ name, which
 * builds a JniHelper::StaticCall from class, method name and JNI signature. No result comes back
 * to the caller.
 */
#include "Plugin/AndroidInputHelper.h"

#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kInputClass = "com/vantel/common/input/InputHelper";

// "()V" means no arguments and no result, so a Java method with parameters cannot go through here.
void callVoid(const char* method) { JniHelper::StaticCall(kInputClass, method, "()V").callVoid(); }

}  // namespace

void AndroidInputHelper::showEditText() { java_showEditText(); }
void AndroidInputHelper::hideEditText() { java_hideEditText(); }
void AndroidInputHelper::openEditText() { java_openEditText(); }
void AndroidInputHelper::openEditText(const std::string& text, int32_t maxLength) {
    java_openEditText(text, maxLength);
}
void AndroidInputHelper::closeEditText() { java_closeEditText(); }
void AndroidInputHelper::openKeyboard() { java_openKeyboard(); }
void AndroidInputHelper::closeKeyboard() { java_closeKeyboard(); }
void AndroidInputHelper::copyToClipboard(const std::string& text) { java_copyToClipboard(text); }
void AndroidInputHelper::setMaxLength(int32_t maxLength) { java_setMaxLength(maxLength); }

void java_showEditText() { callVoid("showEditText"); }
void java_hideEditText() { callVoid("hideEditText"); }
void java_openEditText() { callVoid("openEditText"); }

void java_openEditText(const std::string& text, int maxLength) {
    // Java has two methods of this name; the signature picks the one taking a String and an int.
    // The call is a named object because it also makes the Java string that is passed to it.
    JniHelper::StaticCall call(kInputClass, "openEditText", "(Ljava/lang/String;I)V");
    call.callVoid(call.text(text), static_cast<jint>(maxLength));
}

void java_closeEditText() { callVoid("closeEditText"); }
void java_openKeyboard() { callVoid("openKeyboard"); }
void java_closeKeyboard() { callVoid("closeKeyboard"); }

void java_copyToClipboard(const std::string& text) {
    JniHelper::StaticCall call(kInputClass, "copyToClipboard", "(Ljava/lang/String;)V");
    call.callVoid(call.text(text));
}

void java_setMaxLength(int maxLength) {
    // The cast gives the argument the exact JNI type that "(I)V" declares.
    JniHelper::StaticCall(kInputClass, "setMaxLength", "(I)V").callVoid(static_cast<jint>(maxLength));
}
