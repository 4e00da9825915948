/*
 * Forwards each Facebook operation to one static Java method through JniHelper. The class's
 * methods only pass their arguments to the free functions below, which choose the Java class, the
 * method name and the JNI signature; two local helpers cover the calls without arguments and those
 * with two texts. Nothing is returned or kept here, so a caller can't learn from these calls how a
 * login ended.
 */
#include "Plugin/FacebookAndroidSDK.h"

#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kFacebookClass = "com/vantel/common/sdk/FacebookSDK";
constexpr const char* kPlatformClass = "com/vantel/common/sdk/VUVIVO";

void callWithoutArguments(const char* classPath, const char* method) {
    JniHelper::StaticCall(classPath, method, "()V").callVoid();
}

void callWithTwoTexts(const char* classPath, const char* method, const std::string& first,
                      const std::string& second) {
    // The same call object turns both texts into Java arguments and then makes the call, so it has
    // to be a named local. The signature means two String parameters and a void result; it must
    // match the Java method exactly, or the lookup fails.
    JniHelper::StaticCall call(classPath, method, "(Ljava/lang/String;Ljava/lang/String;)V");
    call.callVoid(call.text(first), call.text(second));
}

}  // namespace

void FacebookAndroidSDK::logAchievedLevel(int32_t level) { java_facebooksdk_logAchievedLevel(level); }

void FacebookAndroidSDK::logCompletedTutorial(const std::string& deviceUID) {
    java_facebooksdk_logCompletedTutorial(deviceUID);
}

void FacebookAndroidSDK::openURL(const std::string& fburl, const std::string& url) {
    java_facebooksdk_openURL(fburl, url);
}

// The parameter is unnamed because the callback isn't passed to Java. FacebookSDK keeps its own
// copy and calls it when a login notification arrives.
void FacebookAndroidSDK::login(FacebookLoginCallback) { java_loginFacebook(); }

void FacebookAndroidSDK::logout() { java_logoutFacebook(); }

void FacebookAndroidSDK::inviteFriends(const std::string& first, const std::string& second) {
    java_inviteFacebookFriends(first, second);
}

void java_facebooksdk_logAchievedLevel(int level) {
    JniHelper::StaticCall(kFacebookClass, "logAchievedLevel", "(I)V").callVoid(static_cast<jint>(level));
}

void java_facebooksdk_logCompletedTutorial(const std::string& deviceUID) {
    JniHelper::StaticCall call(kFacebookClass, "logCompletedTutorial", "(Ljava/lang/String;)V");
    call.callVoid(call.text(deviceUID));
}

void java_facebooksdk_openURL(const std::string& fburl, const std::string& url) {
    callWithTwoTexts(kFacebookClass, "openURL", fburl, url);
}

void java_loginFacebook() { callWithoutArguments(kPlatformClass, "loginFacebook"); }

void java_logoutFacebook() { callWithoutArguments(kPlatformClass, "logoutFacebook"); }

void java_inviteFacebookFriends(const std::string& first, const std::string& second) {
    callWithTwoTexts(kPlatformClass, "inviteFacebookFriends", first, second);
}
