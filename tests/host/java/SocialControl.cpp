/*
 * Forwards test settings and queries to static methods of one Java class, which holds all the
 * state; nothing is kept on the native side. Plain calls go through the shared host helpers, while
 * those passing an answer with its JSON build the Java string themselves and release it
 * afterwards. Posting a login result also waits for the Java thread that delivers it.
 */
#include "SocialControl.h"

#include "HostStaticCall.h"
#include "JvmHost.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kSettings = "com/vantel/common/host/SocialSettings";

}  // namespace

void SocialControl::reset() { JvmHost::callStaticVoid(kSettings, "reset", "()V"); }

// The enum crosses as its plain number, kSilent as 3 for instance, so its values must stay equal
// to the Java constants.
void SocialControl::setFacebookLoginAnswer(LoginAnswer answer, const std::string& valuesJson) {
    JNIEnv* env = JniHelper::getEnv();
    jstring jvalues = JniHelper::newString(env, valuesJson);
    JvmHost::callStaticVoid(kSettings, "setFacebookLoginAnswer", "(ILjava/lang/String;)V", static_cast<jint>(answer),
                            jvalues);
    JniHelper::deleteLocalRef(env, jvalues);
}

void SocialControl::setPushToken(const std::string& token) { HostStaticCall::withText(kSettings, "setPushToken", token); }

void SocialControl::setDeepLink(const std::string& link) { HostStaticCall::withText(kSettings, "setDeepLink", link); }

void SocialControl::postFacebookLoginResult(LoginAnswer answer, const std::string& valuesJson) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, "postFacebookLoginResult",
                                        "(ILjava/lang/String;)Ljava/lang/Thread;")) {
        return;
    }
    jstring jvalues = JniHelper::newString(info.env, valuesJson);
    jobject thread = info.env->CallStaticObjectMethod(info.classID, info.methodID, static_cast<jint>(answer), jvalues);
    // A pending exception has to be cleared before the JNI calls below, which may not run with one
    // outstanding.
    JniHelper::clearException(info.env);
    // Joined before the call returns: a post still under way when the test
    // (or the program) ends would reach a queue already gone.
    if (thread != nullptr) {
        jclass threadClass = info.env->GetObjectClass(thread);
        jmethodID join = threadClass != nullptr ? info.env->GetMethodID(threadClass, "join", "(J)V") : nullptr;
        // The join is bounded at 10,000 ms, so a stuck post delays the test but cannot hang it.
        if (join != nullptr) info.env->CallVoidMethod(thread, join, static_cast<jlong>(10000));
        JniHelper::clearException(info.env);
        JniHelper::deleteLocalRef(info.env, threadClass);
    }
    JniHelper::deleteLocalRef(info.env, thread);
    JniHelper::deleteLocalRef(info.env, jvalues);
    JniHelper::deleteLocalRef(info.env, info.classID);
}

std::string SocialControl::calls() { return JvmHost::callStaticString(kSettings, "calls"); }

bool SocialControl::waitForCall(const std::string& prefix, std::chrono::milliseconds timeout) {
    return HostStaticCall::waitForPrefix(kSettings, "waitForCall", prefix, timeout);
}
