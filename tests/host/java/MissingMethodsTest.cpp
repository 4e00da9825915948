// A host whose Net class has none of the methods: every wrapper logs its line
// and answers its default.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HostControl.h"
#include "LogCapture.h"
#include "Plugin/SFSAndroidClient.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

class MissingMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_ = JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        original_ = JniHelper::getClassLoader(env_);
        jobject stub = HostControl::isolatedLoader(KC_JVM_STUB_CLASSES);
        ASSERT_NE(stub, nullptr);
        JniHelper::setClassLoader(stub);
        env_->DeleteLocalRef(stub);
    }
    void TearDown() override {
        JniHelper::setClassLoader(original_);
        JniHelper::deleteLocalRef(env_, original_);
    }

    JNIEnv* env_ = nullptr;
    jobject original_ = nullptr;
};

}  // namespace

TEST_F(MissingMethodsTest, EveryWrapperLogsItsLineAndAnswersTheDefault) {
    struct Case {
        std::function<bool()> callIsDefault;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {[] { java_connect("127.0.0.1", 1); return true; }, {"jni: no method: connect"}},
        {[] { java_disconnect(); return true; }, {"jni: no method java_disconnect"}},
        {[] { return !java_isConnect(); }, {"jni: no method: isConnected"}},
        {[] { java_login("u", "p", "z", "{}"); return true; }, {"jni: no method java_login"}},
        {[] { java_logout(); return true; }, {"jni: no method: java_logout"}},
        {[] { java_send("cmd", "{}"); return true; }, {"jni: no method: java_send"}},
        {[] { return java_getIp().empty(); }, {"jni: no method: getIp"}},
        {[] { return java_getPort() == 0; }, {"jni: no method: getPort"}},
        {[] { return java_getZone().empty(); }, {"jni: no method: getZone"}},
        {[] { return !java_isNetworkReachable(); }, {"jni: no method: isNetworkReachable"}},
        {[] { return !java_isNetworkReachableViaWiFi(); }, {"jni: no method: isNetworkReachableViaWiFi"}},
        {[] { return !java_isNetworkReachableViaWWAN(); }, {"jni: no method: isNetworkReachableViaWWAN"}},
        {[] { return !java_hasUser(); }, {"jni: no method: hasUser"}},
        {[] { return !java_hasUser("u"); }, {"jni: no method: hasUser(const std::string&)"}},
        {[] { java_killConnection(); return true; }, {"jni: java_killConnection", "jni: no method: killConnection()"}},
        {[] { return !java_isHostReachable("localhost"); }, {"jni: no method: isHostReachable(const std::string&)"}},
        {[] { return !java_isSocketReachable("localhost", 80); },
         {"jni: no method: isSocketReachable(const std::string&)"}},
        {[] { java_reset(); return true; }, {"jni: java_reset", "jni: no method: reset()"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_TRUE(c.callIsDefault()) << c.lines.back();
        EXPECT_EQ(log.lines(), c.lines);
        EXPECT_FALSE(env_->ExceptionCheck());
    }
}

TEST_F(MissingMethodsTest, ConnectAsksForTheConnectionFirst) {
    LogCapture log;
    SFSAndroidClient::getInstance()->connect("127.0.0.1", 1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"jni: no method: isConnected", "jni: no method: connect"}));
}
