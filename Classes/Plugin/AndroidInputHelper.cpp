#include "Plugin/AndroidInputHelper.h"

#include "base/Log.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kInputClass = "com/vantel/common/input/InputHelper";

bool findMethod(JniMethodInfo& info, const char* method, const char* signature) {
    if (JniHelper::getStaticMethodInfo(info, kInputClass, method, signature)) return true;
    engine::Log::error("jni: no method: %s", method);
    return false;
}

// After the call: no Java exception stays pending on this thread, and the
// class reference of the lookup goes.
void endCall(JniMethodInfo& info) {
    JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, info.classID);
}

void callVoid(const char* method) {
    JniMethodInfo info;
    if (!findMethod(info, method, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    endCall(info);
}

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
    JniMethodInfo info;
    if (!findMethod(info, "openEditText", "(Ljava/lang/String;I)V")) return;
    jstring jtext = JniHelper::newString(info.env, text);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jtext, static_cast<jint>(maxLength));
    JniHelper::deleteLocalRef(info.env, jtext);
    endCall(info);
}

void java_closeEditText() { callVoid("closeEditText"); }
void java_openKeyboard() { callVoid("openKeyboard"); }
void java_closeKeyboard() { callVoid("closeKeyboard"); }

void java_copyToClipboard(const std::string& text) {
    JniMethodInfo info;
    if (!findMethod(info, "copyToClipboard", "(Ljava/lang/String;)V")) return;
    jstring jtext = JniHelper::newString(info.env, text);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jtext);
    JniHelper::deleteLocalRef(info.env, jtext);
    endCall(info);
}

void java_setMaxLength(int maxLength) {
    JniMethodInfo info;
    if (!findMethod(info, "setMaxLength", "(I)V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(maxLength));
    endCall(info);
}
