// The engine's JNI support in a real VM: text conversion, lookups from any
// thread, failures that leave nothing pending.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

// Java's own decoding of the UTF-8 bytes.
jstring javaDecoded(JNIEnv* env, const std::string& utf8) {
    // The text reaches Java as raw bytes and is decoded by its String constructor. NewStringUTF
    // would not do as a reference, since it expects modified UTF-8, which writes a NUL and 4-byte
    // characters differently. It is used below only for the plain charset name.
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(utf8.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<const jbyte*>(utf8.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID init = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jstring charset = env->NewStringUTF("UTF-8");
    auto result = static_cast<jstring>(env->NewObject(stringClass, init, bytes, charset));
    // The callers loop without returning to Java, so local references would pile up if they were
    // not deleted here. The returned string is a local reference too, and deleting it is up to the
    // caller.
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(bytes);
    return result;
}

bool javaEquals(JNIEnv* env, jstring a, jstring b) {
    // The two strings are separate objects, so their references say nothing about their text.
    // String.equals compares the contents.
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID equals = env->GetMethodID(stringClass, "equals", "(Ljava/lang/Object;)Z");
    bool same = env->CallBooleanMethod(a, equals, b) == JNI_TRUE;
    env->DeleteLocalRef(stringClass);
    return same;
}

}  // namespace

TEST(JniHelperTest, TextRoundTripsAndJavaReadsItAsUtf8) {
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    // The text with the NUL gets an explicit length of 10 (3 + 1 + 6); built from the literal
    // alone it would end at "nul".
    const std::vector<std::string> texts = {
        "", "plain", "Grüße, señor", "日本語のテキスト", "emoji \xF0\x9F\x98\x80 and \xF0\x9F\x8F\xB0",
        std::string("nul\0inside", 10), "line\nbreak",
    };
    for (const std::string& text : texts) {
        jstring ours = JniHelper::newString(env, text);
        ASSERT_NE(ours, nullptr) << text;
        // A round trip alone would pass if both directions made the same mistake. The comparison
        // with Java's own decoding checks the first direction by itself.
        EXPECT_EQ(JniHelper::jstring2string(env, ours), text);
        jstring theirs = javaDecoded(env, text);
        EXPECT_TRUE(javaEquals(env, ours, theirs)) << text;
        env->DeleteLocalRef(theirs);
        env->DeleteLocalRef(ours);
    }
    // Outside the basic plane a character is a surrogate pair in Java.
    jstring emoji = JniHelper::newString(env, "\xF0\x9F\x98\x80");
    // GetStringLength counts UTF-16 units: U+1F600 is stored as D83D DE00, hence 2.
    EXPECT_EQ(env->GetStringLength(emoji), 2);
    env->DeleteLocalRef(emoji);
}

TEST(JniHelperTest, MalformedTextBecomesReplacementCharacters) {
    JNIEnv* env = JniHelper::getEnv();
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    // The number of replacements depends on where a sequence stops being possible. E1 80 is a
    // valid beginning, so it gives one; after ED, A0 is not allowed, so each of the three bytes
    // gives its own. In the last case the literal is split because "b" is a hex digit and would
    // otherwise join the escape.
    const std::vector<Case> cases = {
        {"\xFF", replacement},
        {"a\xC3", "a" + replacement},                 // cut sequence
        // One U+FFFD for each maximal invalid part, as the engine reads text.
        {"\xC0\xAF", replacement + replacement},                                     // overlong form of "/"
        {"\xED\xA0\x80", replacement + replacement + replacement},                  // encoded surrogate
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // above U+10FFFF
        {"\xE1\x80" "b", replacement + "b"},                                         // cut before a letter
    };
    for (const Case& c : cases) {
        jstring text = JniHelper::newString(env, c.in);
        EXPECT_EQ(JniHelper::jstring2string(env, text), c.out);
        env->DeleteLocalRef(text);
    }
    // The other direction: Java strings may hold half a surrogate pair. D800 is followed by "y"
    // and not by a low surrogate, so it has no UTF-8 form and becomes U+FFFD, while its neighbours
    // are kept.
    const jchar lone[] = {'x', 0xD800, 'y'};
    jstring fromJava = env->NewString(lone, 3);
    EXPECT_EQ(JniHelper::jstring2string(env, fromJava), "x" + replacement + "y");
    env->DeleteLocalRef(fromJava);
    // A null reference is accepted and reads as empty text.
    EXPECT_EQ(JniHelper::jstring2string(env, nullptr), "");
}

TEST(JniHelperTest, LooksHostClassesUpFromANativeThread) {
    bool found = false;
    // Starts with a value the call does not return, so the final check fails if the thread never
    // got as far as the call.
    std::string answer = "unset";
    bool attached = false;
    std::thread worker([&] {
        // The thread was made by native code, so the VM does not know it until getEnv() attaches
        // it. FindClass has no Java caller there whose class loader it could use, which makes
        // looking up a host class the harder case.
        JNIEnv* env = JniHelper::getEnv();
        attached = env != nullptr;
        JniMethodInfo info;
        found = JniHelper::getStaticMethodInfo(info, "com/vantel/common/Net", "getZone", "()Ljava/lang/String;");
        if (!found) return;
        jobject zone = info.env->CallStaticObjectMethod(info.classID, info.methodID);
        answer = JniHelper::jstring2string(info.env, static_cast<jstring>(zone));
        // Local references belong to the thread that made them, so both are deleted here before it
        // ends. The class in `info` is the caller's to release after a successful lookup.
        JniHelper::deleteLocalRef(info.env, zone);
        JniHelper::deleteLocalRef(info.env, info.classID);
    });
    // The results are written by the worker without a lock; the join makes them complete and
    // visible before they are read.
    worker.join();
    EXPECT_TRUE(attached);
    EXPECT_TRUE(found);
    EXPECT_EQ(answer, "");
}

TEST(JniHelperTest, FailedLookupsLeaveNoPendingException) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
    };
    // A failed lookup raises a Java exception, such as NoSuchMethodError, and most JNI calls are
    // not allowed while one is pending. The third case names an existing method, but getPort
    // returns an int, as the lookup at the end shows; the signature must match in full.
    const std::vector<Case> cases = {
        {"com/vantel/common/NoSuchClass", "connect", "()V"},
        {"com/vantel/common/Net", "noSuchMethod", "()V"},
        {"com/vantel/common/Net", "getPort", "()Ljava/lang/String;"},  // wrong return kind
        {"com/vantel/common/NetConnection", "<init>", "()V"},         // not static
    };
    JNIEnv* env = JniHelper::getEnv();
    for (const Case& c : cases) {
        JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.classPath, c.method, c.signature)) << c.method;
        // After a failure there is no class reference in `info`, so nothing is left for the caller
        // to delete.
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_FALSE(env->ExceptionCheck()) << c.method;
    }
    JniMethodInfo info;
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, "com/vantel/common/Net", "getPort", "()I"));
    JniHelper::deleteLocalRef(info.env, info.classID);
}

// The one static-call helper of the host layers: answers, a thrown exception
// and a missing method each give what the caller expects, and no exception
// stays pending.
TEST(JniHelperTest, AStaticCallAnswersOrGivesItsDefault) {
    JNIEnv* env = JniHelper::getEnv();
    using Call = JniHelper::StaticCall;
    {
        // The call object also makes the Java string for its argument, so it needs a name here and
        // cannot be a temporary.
        Call call("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
        EXPECT_EQ(call.callInt(call.text("42")), 42);
    }
    {
        Call call("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
        // The caller cannot tell this 0 from a parsed "0": the exception is cleared and only the
        // default comes back.
        EXPECT_EQ(call.callInt(call.text("not a number")), 0);  // NumberFormatException
    }
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(Call("java/lang/String", "valueOf", "(I)Ljava/lang/String;").callString(static_cast<jint>(-7)), "-7");
    {
        Call call("java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z");
        EXPECT_TRUE(call.callBoolean(call.text("TRUE")));
    }

    // Capturing starts only now, so the list below holds just the lines of the two missing
    // methods.
    LogCapture log;
    Call missing("java/lang/Integer", "noSuchMethod", "()I");
    EXPECT_FALSE(missing.found());
    // Without a method no argument text is made, and the call below is skipped in favour of its
    // default.
    EXPECT_EQ(missing.text("unused"), nullptr);
    EXPECT_EQ(missing.callInt(), 0);
    EXPECT_EQ(Call("java/lang/NoSuchClass", "get", "()Ljava/lang/String;", "jni: no method java_get").callString(), "");
    // Each failed lookup logs once, however often the object is used afterwards. The first line is
    // the standard one, built from the method name; the second is the text given as the fourth
    // argument, which takes its place.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"jni: no method: noSuchMethod", "jni: no method java_get"}));
    EXPECT_FALSE(env->ExceptionCheck());
}
