/*
 * Answers each text query with one static host call: a class method passes through its free
 * function to callTextQuery, which supplies the class name and the signature both share.
 */
#include "Plugin/NotificationAndroidSDK.h"

#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kNotificationClass = "com/vantel/common/sdk/NotificationSDK";

// Both host methods are text queries without arguments.
std::string callTextQuery(const char* method) {
    // The signature is fixed here, so a host method that takes arguments or returns another type
    // needs a call of its own.
    return JniHelper::StaticCall(kNotificationClass, method, "()Ljava/lang/String;").callString();
}

}  // namespace

std::string NotificationAndroidSDK::getAndResetDeepLink() { return java_NotificationAndroidSDK_getAndResetDeepLink(); }

std::string NotificationAndroidSDK::getToken() { return java_NotificationAndroidSDK_getToken(); }

std::string java_NotificationAndroidSDK_getAndResetDeepLink() { return callTextQuery("getAndResetDeepLink"); }

std::string java_NotificationAndroidSDK_getToken() { return callTextQuery("getToken"); }
