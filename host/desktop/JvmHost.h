#pragma once
// The stand-in host's Java VM: created once per process with the host's Java
// classes on its class path, handed to the engine's JNI support, with the
// library's natives registered on the host classes that declare them (the
// natives stay exported too, as the phone's VM finds them by name).
//
// start() first, on one thread (the one VM is made once, thread-safe); the
// calls after may come from any thread, each on its environment attached on
// demand.

#include <jni.h>

#include <string>
#include <vector>

class JvmHost {
public:
    JvmHost() = delete;

    // Creates the VM on the calling thread (a process has one VM for good:
    // later calls answer whether the first succeeded). Empty class path: the
    // built host classes. False, with a log line, when any step fails.
    static bool start(const std::string& classPath = std::string(),
                      const std::vector<std::string>& extraOptions = std::vector<std::string>());
    static JavaVM* getJavaVM();

    // The built host classes.
    static std::string defaultClassPath();

    // Registers nativeOnResponse on "com/vantel/common/Net" and the two
    // notification natives on "com/vantel/common/Native", as the engine's
    // lookup loader sees them.
    static bool registerNatives(JNIEnv* env);

    // Calls a static void method of a host class with the JNI signature given
    // and its arguments as JNI takes them (jstring, jint, jboolean); true when
    // it ran without a Java exception. For the launcher and tests that set the
    // host's answers.
    static bool callStaticVoid(const char* classPath, const char* method, const char* signature, ...);
    // A static method returning a string, as text ("" when missing).
    static std::string callStaticString(const char* classPath, const char* method);

    // A record of what the host posted ("name" or "name {json}", one a line)
    // as it may be shown: the arguments' secrets masked by the login log's
    // rule, and arguments that are no JSON object left out.
    static std::string loggablePosted(const std::string& record);
};
