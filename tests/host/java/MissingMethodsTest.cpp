// A host whose Net class has none of the methods: every wrapper logs its line
// and answers its default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "MissingMethodHarness.h"
#include "Plugin/SFSAndroidClient.h"

namespace {

class MissingMethodsTest : public MissingMethodHarness {};

}  // namespace

TEST_F(MissingMethodsTest, EveryWrapperLogsItsLineAndAnswersTheDefault) {
    // Lines are compared whole and in order, so their uneven wording counts: a colon follows "no
    // method" for connect but not for java_disconnect or java_login. java_killConnection and
    // java_reset log a line on entry and then the missing method, so they expect two. The boolean
    // wrappers are negated because their default is false; the void ones return true and are
    // judged by their lines alone. The connection details default to an empty string or port 0.
    expectEach({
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
    });
}

TEST_F(MissingMethodsTest, ConnectAsksForTheConnectionFirst) {
    LogCapture log;
    SFSAndroidClient::getInstance()->connect("127.0.0.1", 1);
    // The missing isConnected answers false, so the client goes on to connect. Two lines in this
    // order show that the question comes first; a client that connected straight away would log
    // only the second.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"jni: no method: isConnected", "jni: no method: connect"}));
}
