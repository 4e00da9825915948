#pragma once
// Store results from the host's "com/vantel/common/sdk/PaySDK", on whatever
// thread the host calls them: each hands its texts to the platform SDK facade,
// which posts the result through the thread-safe worker queue. Null strings
// count as empty texts. The texts are never logged (purchase data carries the
// store's purchase token).

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentInitSuccess(JNIEnv* env, jclass clazz);
// Purchase data (JSON object text) and its signature.
JNIEXPORT void JNICALL Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentSuccess(JNIEnv* env, jclass clazz,
                                                                              jstring purchaseData,
                                                                              jstring signature);
// Error data (JSON object text, or any text) and the error code text.
JNIEXPORT void JNICALL Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentError(JNIEnv* env, jclass clazz,
                                                                            jstring errorData, jstring errorCode);
}
