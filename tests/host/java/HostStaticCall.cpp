/*
 * Wraps static JNI calls so that the local references made for them are freed again. The text
 * calls hand their strings to JvmHost, and both waits end in the variadic boolean call, which does
 * the lookup, the call and the exception check. A false from a wait can therefore mean a failed
 * call as well as a timeout.
 */
#include "HostStaticCall.h"

#include <cstdarg>

#include "JvmHost.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

void HostStaticCall::withText(const char* classPath, const char* method, const std::string& text) {
    JNIEnv* env = JniHelper::getEnv();
    jstring jtext = JniHelper::newString(env, text);
    JvmHost::callStaticVoid(classPath, method, "(Ljava/lang/String;)V", jtext);
    JniHelper::deleteLocalRef(env, jtext);
}

void HostStaticCall::withTexts(const char* classPath, const char* method, const std::string& first,
                               const std::string& second) {
    JNIEnv* env = JniHelper::getEnv();
    jstring jfirst = JniHelper::newString(env, first);
    jstring jsecond = JniHelper::newString(env, second);
    JvmHost::callStaticVoid(classPath, method, "(Ljava/lang/String;Ljava/lang/String;)V", jfirst, jsecond);
    JniHelper::deleteLocalRef(env, jfirst);
    JniHelper::deleteLocalRef(env, jsecond);
}

bool HostStaticCall::boolean(const char* classPath, const char* method, const char* signature, ...) {
    engine::JniMethodInfo info;
    // Returning here is fine for the argument list, since va_start has not run yet.
    if (!JniHelper::getStaticMethodInfo(info, classPath, method, signature)) return false;
    va_list args;
    va_start(args, signature);
    jboolean result = info.env->CallStaticBooleanMethodV(info.classID, info.methodID, args);
    va_end(args);
    // Cleared before the result is judged: after a Java exception the returned value means
    // nothing, so it counts as false.
    bool failed = JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return !failed && result == JNI_TRUE;
}

bool HostStaticCall::waitForPrefix(const char* classPath, const char* method, const std::string& prefix,
                                   std::chrono::milliseconds timeout) {
    JNIEnv* env = JniHelper::getEnv();
    jstring jprefix = JniHelper::newString(env, prefix);
    // The J in the signature makes JNI read a 64-bit value from the variadic arguments, hence the
    // cast to jlong.
    bool found = boolean(classPath, method, "(Ljava/lang/String;J)Z", jprefix, static_cast<jlong>(timeout.count()));
    JniHelper::deleteLocalRef(env, jprefix);
    return found;
}

bool HostStaticCall::waitFor(const char* classPath, const char* method, std::chrono::milliseconds timeout) {
    return boolean(classPath, method, "(J)Z", static_cast<jlong>(timeout.count()));
}
