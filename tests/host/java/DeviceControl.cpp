#include "DeviceControl.h"

#include "JvmHost.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kSettings = "com/vantel/common/host/DeviceSettings";

void callWithString(const char* method, const std::string& text) {
    JNIEnv* env = JniHelper::getEnv();
    jstring jtext = JniHelper::newString(env, text);
    JvmHost::callStaticVoid(kSettings, method, "(Ljava/lang/String;)V", jtext);
    JniHelper::deleteLocalRef(env, jtext);
}

// A static method of no arguments answering int or boolean.
jint callInt(const char* method, const char* signature) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, method, signature)) return -1;
    jint result = signature[2] == 'Z' ? static_cast<jint>(info.env->CallStaticBooleanMethod(info.classID, info.methodID))
                                      : info.env->CallStaticIntMethod(info.classID, info.methodID);
    if (JniHelper::clearException(info.env)) result = -1;
    JniHelper::deleteLocalRef(info.env, info.classID);
    return result;
}

bool callBooleanWithString(const char* method, const std::string& text) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, method, "(Ljava/lang/String;)Z")) return false;
    jstring jtext = JniHelper::newString(info.env, text);
    jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID, jtext);
    bool failed = JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, jtext);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return !failed && result == JNI_TRUE;
}

}  // namespace

void DeviceControl::reset() { JvmHost::callStaticVoid(kSettings, "reset", "()V"); }
void DeviceControl::setDeviceUID(const std::string& uid) { callWithString("setDeviceUID", uid); }
std::string DeviceControl::deviceUID() { return JvmHost::callStaticString(kSettings, "deviceUID"); }
void DeviceControl::setDeviceModel(const std::string& model) { callWithString("setDeviceModel", model); }
void DeviceControl::setDeviceInfo(const std::string& json) { callWithString("setDeviceInfo", json); }
void DeviceControl::setLocalHour(int hour) {
    JvmHost::callStaticVoid(kSettings, "setLocalHour", "(I)V", static_cast<jint>(hour));
}
int DeviceControl::exitRequests() { return callInt("exitRequests", "()I"); }
void DeviceControl::setKeyboardSize(int height, int screenHeight, int screenWidth) {
    JvmHost::callStaticVoid(kSettings, "setKeyboardSize", "(III)V", static_cast<jint>(height),
                            static_cast<jint>(screenHeight), static_cast<jint>(screenWidth));
}

bool DeviceControl::isEditBoxOpen() { return callInt("isEditBoxOpen", "()Z") == 1; }
bool DeviceControl::isEditBoxShown() { return callInt("isEditBoxShown", "()Z") == 1; }
bool DeviceControl::isKeyboardOpen() { return callInt("isKeyboardOpen", "()Z") == 1; }
std::string DeviceControl::editBoxText() { return JvmHost::callStaticString(kSettings, "editBoxText"); }
int DeviceControl::maxLength() { return callInt("maxLength", "()I"); }
std::string DeviceControl::clipboard() { return JvmHost::callStaticString(kSettings, "clipboard"); }
bool DeviceControl::typeText(const std::string& text) { return callBooleanWithString("typeText", text); }
bool DeviceControl::finishTyping() { return callInt("finishTyping", "()Z") == 1; }

std::string DeviceControl::calls() { return JvmHost::callStaticString(kSettings, "calls"); }
std::string DeviceControl::posted() { return JvmHost::callStaticString(kSettings, "posted"); }
void DeviceControl::clearRecords() { JvmHost::callStaticVoid(kSettings, "clearRecords", "()V"); }

bool DeviceControl::waitForPosted(const std::string& prefix, std::chrono::milliseconds timeout) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, "waitForPosted", "(Ljava/lang/String;J)Z")) return false;
    jstring jprefix = JniHelper::newString(info.env, prefix);
    jboolean found = info.env->CallStaticBooleanMethod(info.classID, info.methodID, jprefix,
                                                       static_cast<jlong>(timeout.count()));
    bool failed = JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, jprefix);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return !failed && found == JNI_TRUE;
}
