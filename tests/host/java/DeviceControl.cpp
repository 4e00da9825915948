/*
 * Drives the Java class DeviceSettings from C++ through static JNI calls. Each method forwards to
 * the Java method named in its string, so the state lives on the Java side and is shared by all
 * callers until reset() is called. Text, boolean and waiting calls go through HostStaticCall, void
 * calls and string results through JvmHost, and int results through the local callInt. The names
 * and signatures are plain strings that the compiler cannot check, so a change on the Java side
 * must be repeated here.
 */
#include "DeviceControl.h"

#include "HostStaticCall.h"
#include "JvmHost.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kSettings = "com/vantel/common/host/DeviceSettings";

void callWithString(const char* method, const std::string& text) { HostStaticCall::withText(kSettings, method, text); }

// A static int method of no arguments; -1 when it is missing or threw.
jint callInt(const char* method) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, method, "()I")) return -1;
    jint result = info.env->CallStaticIntMethod(info.classID, info.methodID);
    // The exception has to be cleared before more JNI work, since most JNI functions may not be
    // called while one is pending. The value returned by a call that threw is meaningless, hence
    // the -1.
    if (JniHelper::clearException(info.env)) result = -1;
    JniHelper::deleteLocalRef(info.env, info.classID);
    return result;
}

bool callBoolean(const char* method) { return HostStaticCall::boolean(kSettings, method, "()Z"); }

}  // namespace

void DeviceControl::reset() { JvmHost::callStaticVoid(kSettings, "reset", "()V"); }
void DeviceControl::setDeviceUID(const std::string& uid) { callWithString("setDeviceUID", uid); }
std::string DeviceControl::deviceUID() { return JvmHost::callStaticString(kSettings, "deviceUID"); }
void DeviceControl::setDeviceModel(const std::string& model) { callWithString("setDeviceModel", model); }
void DeviceControl::setDeviceInfo(const std::string& json) { callWithString("setDeviceInfo", json); }
void DeviceControl::setLocalHour(int hour) {
    JvmHost::callStaticVoid(kSettings, "setLocalHour", "(I)V", static_cast<jint>(hour));
}
// No requests gives 0, so a -1 here means that the call itself failed.
int DeviceControl::exitRequests() { return callInt("exitRequests"); }
void DeviceControl::setKeyboardSize(int height, int screenHeight, int screenWidth) {
    // All three arguments are ints, so swapping two would still match "(III)V" and go unnoticed;
    // the order must be that of the Java method.
    JvmHost::callStaticVoid(kSettings, "setKeyboardSize", "(III)V", static_cast<jint>(height),
                            static_cast<jint>(screenHeight), static_cast<jint>(screenWidth));
}

bool DeviceControl::isEditBoxOpen() { return callBoolean("isEditBoxOpen"); }
bool DeviceControl::isEditBoxShown() { return callBoolean("isEditBoxShown"); }
bool DeviceControl::isKeyboardOpen() { return callBoolean("isKeyboardOpen"); }
std::string DeviceControl::editBoxText() { return JvmHost::callStaticString(kSettings, "editBoxText"); }
int DeviceControl::maxLength() { return callInt("maxLength"); }
std::string DeviceControl::clipboard() { return JvmHost::callStaticString(kSettings, "clipboard"); }
bool DeviceControl::typeText(const std::string& text) {
    JNIEnv* env = JniHelper::getEnv();
    jstring jtext = JniHelper::newString(env, text);
    bool typed = HostStaticCall::boolean(kSettings, "typeText", "(Ljava/lang/String;)Z", jtext);
    // The local reference is released only after the call has used it. On a native thread that
    // stays attached, such references would otherwise pile up.
    JniHelper::deleteLocalRef(env, jtext);
    return typed;
}
bool DeviceControl::finishTyping() { return callBoolean("finishTyping"); }

std::string DeviceControl::calls() { return JvmHost::callStaticString(kSettings, "calls"); }
std::string DeviceControl::posted() { return JvmHost::callStaticString(kSettings, "posted"); }
void DeviceControl::clearRecords() { JvmHost::callStaticVoid(kSettings, "clearRecords", "()V"); }

bool DeviceControl::waitForPosted(const std::string& prefix, std::chrono::milliseconds timeout) {
    return HostStaticCall::waitForPrefix(kSettings, "waitForPosted", prefix, timeout);
}
