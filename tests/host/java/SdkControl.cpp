#include "SdkControl.h"

#include "JvmHost.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kSettings = "com/vantel/common/host/SdkSettings";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";

void callWithTwoStrings(const char* method, const std::string& a, const std::string& b) {
    JNIEnv* env = JniHelper::getEnv();
    jstring ja = JniHelper::newString(env, a);
    jstring jb = JniHelper::newString(env, b);
    JvmHost::callStaticVoid(kSettings, method, kTwoStrings, ja, jb);
    JniHelper::deleteLocalRef(env, ja);
    JniHelper::deleteLocalRef(env, jb);
}

}  // namespace

void SdkControl::reset() { JvmHost::callStaticVoid(kSettings, "reset", "()V"); }

void SdkControl::setStore(bool deviceSupports, bool serviceAvailable, bool connected) {
    JvmHost::callStaticVoid(kSettings, "setStore", "(ZZZ)V", static_cast<jboolean>(deviceSupports),
                            static_cast<jboolean>(serviceAvailable), static_cast<jboolean>(connected));
}

void SdkControl::setCodes(const std::string& country, const std::string& language) {
    callWithTwoStrings("setCodes", country, language);
}

void SdkControl::setPurchaseAnswer(PurchaseAnswer answer) {
    JvmHost::callStaticVoid(kSettings, "setPurchaseAnswer", "(I)V", static_cast<jint>(answer));
}

void SdkControl::setFailing(bool on) {
    JvmHost::callStaticVoid(kSettings, "setFailing", "(Z)V", static_cast<jboolean>(on));
}

void SdkControl::postPaymentInitSuccess() { JvmHost::callStaticVoid(kSettings, "postPaymentInitSuccess", "()V"); }

void SdkControl::postPaymentSuccess(const std::string& purchaseData, const std::string& signature) {
    callWithTwoStrings("postPaymentSuccess", purchaseData, signature);
}

void SdkControl::postPaymentError(const std::string& errorData, const std::string& errorCode) {
    callWithTwoStrings("postPaymentError", errorData, errorCode);
}

bool SdkControl::awaitResults(std::chrono::milliseconds timeout) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, "awaitResults", "(J)Z")) return false;
    jboolean done = info.env->CallStaticBooleanMethod(info.classID, info.methodID, static_cast<jlong>(timeout.count()));
    bool failed = JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return !failed && done == JNI_TRUE;
}

std::string SdkControl::calls() { return JvmHost::callStaticString(kSettings, "calls"); }

void SdkControl::clearRecords() { JvmHost::callStaticVoid(kSettings, "clearRecords", "()V"); }
