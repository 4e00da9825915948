/*
 * Carries the host's payment callbacks into the C++ facade: any Java strings become C++ strings
 * first, then one facade method takes the result, which is dropped when no facade is returned. The
 * Java VM finds these functions by their exported names, so each must match the Java package,
 * class and method exactly.
 */
#include "Plugin/Kivo/PaySDKNatives.h"

#include <string>

#include "Plugin/Kivo/VUVIVO.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

extern "C" {

JNIEXPORT void JNICALL Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentInitSuccess(JNIEnv* /*env*/,
                                                                                  jclass /*clazz*/) {
    if (VUVIVO* sdk = VUVIVO::getInstance()) sdk->onGooglePlayInitSuccess();
}

JNIEXPORT void JNICALL Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentSuccess(JNIEnv* env, jclass /*clazz*/,
                                                                              jstring purchaseData,
                                                                              jstring signature) {
    // A jstring is a local reference, valid only in this thread and during this call, so its text
    // is taken out here.
    const std::string data = JniHelper::jstring2string(env, purchaseData);
    const std::string sign = JniHelper::jstring2string(env, signature);
    if (VUVIVO* sdk = VUVIVO::getInstance()) sdk->onGooglePlayPaymentSuccess(data, sign);
}

JNIEXPORT void JNICALL Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentError(JNIEnv* env, jclass /*clazz*/,
                                                                            jstring errorData, jstring errorCode) {
    const std::string data = JniHelper::jstring2string(env, errorData);
    const std::string code = JniHelper::jstring2string(env, errorCode);
    if (VUVIVO* sdk = VUVIVO::getInstance()) sdk->onGooglePlayPaymentError(data, code);
}

}  // extern "C"
