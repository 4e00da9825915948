#pragma once
// Static calls into the stand-in host's Java settings classes, shared by the
// test controls (HostControl, DeviceControl, SocialControl, SdkControl).
// Strings go in as Java strings made for the call and deleted after it.

#include <jni.h>

#include <chrono>
#include <string>

class HostStaticCall {
public:
    HostStaticCall() = delete;

    // A static void method taking one or two strings; a missing method is
    // logged as JvmHost::callStaticVoid logs it.
    static void withText(const char* classPath, const char* method, const std::string& text);
    static void withTexts(const char* classPath, const char* method, const std::string& first,
                          const std::string& second);

    // A static boolean method with the JNI signature given and its arguments
    // as JNI takes them; false when the method is missing or threw.
    static bool boolean(const char* classPath, const char* method, const char* signature, ...);

    // A bounded wait of the host: boolean method(String prefix, long timeoutMs).
    static bool waitForPrefix(const char* classPath, const char* method, const std::string& prefix,
                              std::chrono::milliseconds timeout);
    // A bounded wait of the host: boolean method(long timeoutMs).
    static bool waitFor(const char* classPath, const char* method, std::chrono::milliseconds timeout);
};
