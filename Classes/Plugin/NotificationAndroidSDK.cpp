#include "Plugin/NotificationAndroidSDK.h"

#include "base/Log.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kNotificationClass = "com/vantel/common/sdk/NotificationSDK";

// Both host methods are text queries without arguments.
std::string callTextQuery(const char* method) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNotificationClass, method, "()Ljava/lang/String;")) {
        engine::Log::error("jni: no method: %s", method);
        return std::string();
    }
    jobject result = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    std::string text;
    if (!JniHelper::clearException(info.env)) text = JniHelper::jstring2string(info.env, static_cast<jstring>(result));
    JniHelper::deleteLocalRef(info.env, result);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return text;
}

}  // namespace

std::string NotificationAndroidSDK::getAndResetDeepLink() { return java_NotificationAndroidSDK_getAndResetDeepLink(); }

std::string NotificationAndroidSDK::getToken() { return java_NotificationAndroidSDK_getToken(); }

std::string java_NotificationAndroidSDK_getAndResetDeepLink() { return callTextQuery("getAndResetDeepLink"); }

std::string java_NotificationAndroidSDK_getToken() { return callTextQuery("getToken"); }
