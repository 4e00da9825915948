#include "Plugin/FacebookAndroidSDK.h"

#include "base/Log.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kFacebookClass = "com/vantel/common/sdk/FacebookSDK";
constexpr const char* kPlatformClass = "com/vantel/common/sdk/VUVIVO";

bool findMethod(JniMethodInfo& info, const char* classPath, const char* method, const char* signature) {
    if (JniHelper::getStaticMethodInfo(info, classPath, method, signature)) return true;
    engine::Log::error("jni: no method: %s", method);
    return false;
}

// After the call: a Java exception must not stay pending on this thread, and
// the class reference of the lookup goes.
void endCall(JniMethodInfo& info) {
    JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, info.classID);
}

void callWithoutArguments(const char* classPath, const char* method) {
    JniMethodInfo info;
    if (!findMethod(info, classPath, method, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    endCall(info);
}

void callWithTwoTexts(const char* classPath, const char* method, const std::string& first,
                      const std::string& second) {
    JniMethodInfo info;
    if (!findMethod(info, classPath, method, "(Ljava/lang/String;Ljava/lang/String;)V")) return;
    jstring jfirst = JniHelper::newString(info.env, first);
    jstring jsecond = JniHelper::newString(info.env, second);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jfirst, jsecond);
    JniHelper::deleteLocalRef(info.env, jfirst);
    JniHelper::deleteLocalRef(info.env, jsecond);
    endCall(info);
}

}  // namespace

void FacebookAndroidSDK::logAchievedLevel(int32_t level) { java_facebooksdk_logAchievedLevel(level); }

void FacebookAndroidSDK::logCompletedTutorial(const std::string& deviceUID) {
    java_facebooksdk_logCompletedTutorial(deviceUID);
}

void FacebookAndroidSDK::openURL(const std::string& fburl, const std::string& url) {
    java_facebooksdk_openURL(fburl, url);
}

void FacebookAndroidSDK::login(FacebookLoginCallback) { java_loginFacebook(); }

void FacebookAndroidSDK::logout() { java_logoutFacebook(); }

void FacebookAndroidSDK::inviteFriends(const std::string& first, const std::string& second) {
    java_inviteFacebookFriends(first, second);
}

void java_facebooksdk_logAchievedLevel(int level) {
    JniMethodInfo info;
    if (!findMethod(info, kFacebookClass, "logAchievedLevel", "(I)V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(level));
    endCall(info);
}

void java_facebooksdk_logCompletedTutorial(const std::string& deviceUID) {
    JniMethodInfo info;
    if (!findMethod(info, kFacebookClass, "logCompletedTutorial", "(Ljava/lang/String;)V")) return;
    jstring juid = JniHelper::newString(info.env, deviceUID);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, juid);
    JniHelper::deleteLocalRef(info.env, juid);
    endCall(info);
}

void java_facebooksdk_openURL(const std::string& fburl, const std::string& url) {
    callWithTwoTexts(kFacebookClass, "openURL", fburl, url);
}

void java_loginFacebook() { callWithoutArguments(kPlatformClass, "loginFacebook"); }

void java_logoutFacebook() { callWithoutArguments(kPlatformClass, "logoutFacebook"); }

void java_inviteFacebookFriends(const std::string& first, const std::string& second) {
    callWithTwoTexts(kPlatformClass, "inviteFacebookFriends", first, second);
}
