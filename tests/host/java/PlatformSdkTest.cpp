// The platform SDK's Android layer against the stand-in Java host: what the
// host is asked and answers, the wrappers over a host without the methods, and
// the store results that come back through the payment natives.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Constants/SdkConstants.h"
#include "Data/Recharge/GiftBagData.h"
#include "LogCapture.h"
#include "MissingMethodHarness.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/Kivo/ZUBAndroidSDK.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "SdkControl.h"
#include "WorkerEvents.h"
#include "jni/JniHelper.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"

using engine::JniHelper;

namespace {

// Drives the C++ SDK wrappers and reads back what the Java side recorded through
// SdkControl::calls(), one text with a line per call, so arguments and order are compared
// together. Results that begin on the host go the other way: SdkControl posts them, WorkerEvents
// waits for the named event, and its JSON payload is parsed and compared. The call record and the
// store answers live outside the fixture, so they are reset on both sides of a PlatformSdkTest. A
// second fixture runs the same wrappers where the Java methods are absent. kWait limits the waits
// for other threads.
constexpr auto kWait = std::chrono::seconds(5);

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PlatformSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is cleared before the singletons are fetched, and several tests expect
        // calls() to be empty, so neither getInstance() may leave a host call behind.
        SdkControl::reset();
        // The facade of this engine life and the client exist before any host
        // thread reaches them, as after the launch hook.
        VUVIVO::getInstance();
        SFSClient::getInstance();
    }
    void TearDown() override {
        // Results still under way on host threads must end before the reset, or they would land in
        // the next test's record. EXPECT rather than ASSERT lets the reset run even after a
        // timeout.
        EXPECT_TRUE(SdkControl::awaitResults(kWait));
        SdkControl::reset();
    }

    // Built anew with the fixture for each test, and before SetUp() runs, so the reset there also
    // clears whatever its construction might record.
    ZUBAndroidSDK android_;
};

}  // namespace

TEST_F(PlatformSdkTest, EachOperationCallsItsJavaMethodWithTheTextsInOrder) {
    android_.startPayment("1001", "gems_pack_1", "0", "uid-1");
    android_.openUrl("https://example.org/?q=a b");
    android_.logEvent("opened");
    // The overload with a map turns it into JSON text before the host sees it: the number 1
    // arrives as {"n":1}, unquoted, while the text x below keeps its quotes.
    android_.logEvent("opened", {{"n", 1}});
    android_.logTimedEvent("battle");
    android_.logTimedEvent("battle", {{"s", "x"}});
    android_.endTimedEvent("battle");
    // The std::string picks the overload that ends in logAppsFlyerEventWithString; a ValueMap ends
    // in logAppsFlyerEventWithJSON, and an empty one is still sent, as {}.
    android_.logAppsFlyerEvent("af_level", std::string("7"));
    android_.logAppsFlyerEvent("af_login", engine::ValueMap());
    // This call and exitWhenAppEnds() have no line in the expected text: neither reaches a
    // recorded host method.
    android_.initWhenAppStarts();
    android_.exitWhenAppEnds();
    android_.initWhenGameStarted();
    android_.doUpdate();
    // One comparison of the whole text catches a missing call, an extra one and a changed order.
    // The lines are joined by a newline, with none after the last.
    EXPECT_EQ(SdkControl::calls(),
              "startPayment(1001,gems_pack_1,0,uid-1)\n"
              "openUrl(https://example.org/?q=a b)\n"
              "logEvent(opened)\n"
              "logEvent(opened,{\"n\":1})\n"
              "logTimedEvent(battle)\n"
              "logTimedEvent(battle,{\"s\":\"x\"})\n"
              "endTimedEvent(battle)\n"
              "logAppsFlyerEventWithString(af_level,7)\n"
              "logAppsFlyerEventWithJSON(af_login,{})\n"
              "initWhenGameStarted()\n"
              "doUpdate()");
}

TEST_F(PlatformSdkTest, AnswersComeFromTheHost) {
    // The second setStore() below inverts all three flags, so a wrapper with a constant answer
    // fails one of the two rounds.
    SdkControl::setStore(true, false, true);
    EXPECT_TRUE(android_.isDeviceSupports());
    EXPECT_FALSE(android_.isServiceAvailable());
    EXPECT_TRUE(android_.isConnected());
    SdkControl::setStore(false, true, false);
    EXPECT_FALSE(android_.isDeviceSupports());
    EXPECT_TRUE(android_.isServiceAvailable());
    EXPECT_FALSE(android_.isConnected());

    // Texts beyond the basic plane survive both directions.
    SdkControl::setCodes("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", "zh-TW");
    // Each of these characters takes four bytes in UTF-8 but a surrogate pair in a Java string.
    // JNI's modified UTF-8 writes such a pair as six bytes, so a plain GetStringUTFChars would not
    // give this text back.
    EXPECT_EQ(android_.getCountryCode(), "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
    EXPECT_EQ(android_.getLanguageCode(), "zh-TW");
    // With nothing set, the host answers an empty object. An empty text is different: it is the
    // default after a failed call, as the next test shows.
    EXPECT_EQ(android_.getAppsFlyerConversionJSON(), "{}");
    EXPECT_EQ(android_.getAppsFlyerAppOpenJSON(), "{}");
}

TEST_F(PlatformSdkTest, AHostMethodThatThrowsGivesTheDefault) {
    // All three flags are true, so a false answer below can only be the wrapper's default.
    SdkControl::setStore(true, true, true);
    SdkControl::setFailing(true);
    EXPECT_FALSE(android_.isConnected());
    EXPECT_FALSE(android_.isDeviceSupports());
    EXPECT_FALSE(android_.isServiceAvailable());
    EXPECT_EQ(android_.getCountryCode(), "");
    EXPECT_EQ(android_.getLanguageCode(), "");
    EXPECT_EQ(android_.getAppsFlyerConversionJSON(), "");
    EXPECT_EQ(android_.getAppsFlyerAppOpenJSON(), "");
    // The wrapper must clear the Java exception itself: with one pending, most further JNI calls
    // on this thread are not allowed.
    EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck());
    // The calls were recorded although they threw, so the defaults come from the exception and not
    // from a call that was skipped. One line each also means no retry.
    EXPECT_EQ(SdkControl::calls(),
              "isConnected()\nisDeviceSupports()\nisServiceAvailable()\ngetCountryCode()\ngetLanguageCode()\n"
              "getConversionJSON()\ngetAppOpenJSON()");
    SdkControl::setFailing(false);
    // A failure is not remembered: the next call asks the host again and gets the true set at the
    // start.
    EXPECT_TRUE(android_.isConnected());
}

// The empty record shows that these keys are answered in C++, so they are there even when the host
// can't answer.
TEST_F(PlatformSdkTest, TheMessageKeysAreFixedAndTheHostIsNotAsked) {
    EXPECT_EQ(android_.deviceNotSupportedString(), "W203013");
    EXPECT_EQ(android_.serviceNotAvailableString(), "W203011");
    EXPECT_EQ(android_.notConnectedString(), "W203012");
    EXPECT_EQ(SdkControl::calls(), "");
}

// A stream's default format keeps six significant digits and drops trailing zeros: 100.0 becomes
// 100 and 1234567.5 becomes 1.23457e+06. std::to_string would give 4.990000 for the first case.
TEST_F(PlatformSdkTest, FacebookPurchaseAmountsAreWrittenAsAStreamWritesThem) {
    const std::vector<std::pair<double, std::string>> cases = {
        {4.99, "4.99"}, {100.0, "100"}, {1234567.5, "1.23457e+06"}, {0.0, "0"}, {0.1, "0.1"}};
    for (const auto& c : cases) {
        // Cleared in each round so that calls() holds just the one line of this amount.
        SdkControl::clearRecords();
        android_.logFacebookPurchase(c.first, "USD");
        EXPECT_EQ(SdkControl::calls(), "logFacebookPurchase(" + c.second + ",USD)");
    }
}

TEST_F(PlatformSdkTest, ANicknameRequestIsAnsweredAtOnceAsNotSupported) {
    std::vector<VUVIVO::GetGameNicknameResult> results;
    android_.getGameNickname([&](VUVIVO::GetGameNicknameResult result, const engine::ValueMap& values) {
        results.push_back(result);
        EXPECT_TRUE(values.empty());
    });
    // Read straight after the call with no wait, so the callback must run before getGameNickname()
    // returns. Comparing the whole vector also proves that it ran exactly once.
    EXPECT_EQ(results, std::vector<VUVIVO::GetGameNicknameResult>{VUVIVO::GetGameNicknameResult::NotSupported});
    // A null callback must be accepted without being called.
    android_.getGameNickname(nullptr);
    EXPECT_EQ(SdkControl::calls(), "");
}

TEST_F(PlatformSdkTest, TheFacadeStartsAStorePurchaseOnTheHost) {
    auto pack = std::make_shared<GiftBagData>();
    pack->fromValueMap({{"id", 1001}, {"product_id", "gems_pack_1"}, {"gift_push_id", 0}});
    VUVIVO::getInstance()->startPayment(pack);
    // The numeric id reaches the host as text. The match stops at the comma before the fourth
    // argument, which this test leaves open.
    EXPECT_TRUE(contains(SdkControl::calls(), "startPayment(1001,gems_pack_1,0,")) << SdkControl::calls();
}

TEST_F(PlatformSdkTest, StoreResultsArriveFromHostThreads) {
    // The observer is set up before the posts, because the results come on other threads and could
    // otherwise arrive first.
    WorkerEvents events({GOOGLE_PLAY_INIT_OK, GOOGLE_PLAY_PAYMENT_OK});
    SdkControl::postPaymentInitSuccess();
    SdkControl::postPaymentSuccess("{\"orderId\":\"GPA.1\",\"purchaseToken\":\"t\"}", "c2ln");
    std::string payload;
    ASSERT_TRUE(events.waitFor(GOOGLE_PLAY_INIT_OK, kWait, &payload));
    EXPECT_EQ(payload, "{}");
    ASSERT_TRUE(events.waitFor(GOOGLE_PLAY_PAYMENT_OK, kWait, &payload));
    const engine::ValueMap values = RapidJSONUtil::getValueFromJsonString(payload).asValueMap();
    // The receipt stays a text inside the JSON payload and is not unfolded into a map. A signature
    // covers exact bytes, so rewriting the receipt could make the sign value stop matching.
    EXPECT_EQ(values.at("msg").asString(), "{\"orderId\":\"GPA.1\",\"purchaseToken\":\"t\"}");
    EXPECT_EQ(values.at("sign").asString(), "c2ln");
}

TEST_F(PlatformSdkTest, APurchaseAnsweredByTheStoreComesBackSigned) {
    WorkerEvents events({GOOGLE_PLAY_PAYMENT_OK});
    SdkControl::setPurchaseAnswer(SdkControl::kSuccess);
    auto pack = std::make_shared<GiftBagData>();
    pack->fromValueMap({{"id", 7}, {"product_id", "gems_7"}});
    VUVIVO::getInstance()->startPayment(pack);
    std::string payload;
    ASSERT_TRUE(events.waitFor(GOOGLE_PLAY_PAYMENT_OK, kWait, &payload));
    const engine::ValueMap values = RapidJSONUtil::getValueFromJsonString(payload).asValueMap();
    // A second parse is needed: the first one gives msg as text, this one opens the receipt within
    // it.
    const engine::Value data = RapidJSONUtil::getValueFromJsonString(values.at("msg").asString());
    EXPECT_TRUE(data.asValueMap().count("orderId"));
    EXPECT_EQ(data.asValueMap().at("productId").asString(), "gems_7");
    EXPECT_FALSE(values.at("sign").asString().empty());
}

TEST_F(PlatformSdkTest, APaymentErrorIsPostedAndLoggedWithoutItsToken) {
    auto http = std::make_shared<engine::ScriptedHttpTransport>();
    // The scripted transport has to be in place before the error is posted, since handling the
    // error sends a request that the test reads back.
    engine::HttpClient::getInstance()->setTransport(http);
    WorkerEvents events({GOOGLE_PLAY_PAYMENT_ERROR});
    SdkControl::postPaymentError("{\"message\":\"declined\",\"purchaseToken\":\"secret-token\"}", "4");

    std::string payload;
    ASSERT_TRUE(events.waitFor(GOOGLE_PLAY_PAYMENT_ERROR, kWait, &payload));
    const engine::ValueMap values = RapidJSONUtil::getValueFromJsonString(payload).asValueMap();
    EXPECT_EQ(values.at("code").asString(), "4");
    // The event can be seen before the host thread has finished its logging, so the record and the
    // requests are read only after this wait.
    ASSERT_TRUE(SdkControl::awaitResults(kWait));

    const std::string calls = SdkControl::calls();
    EXPECT_TRUE(contains(calls, "logAppsFlyerEventWithJSON(af_revenue_error,")) << calls;
    EXPECT_TRUE(contains(calls, "\"code\":\"4\"")) << calls;
    // The token must be left out of both log routes, the host event here and the HTTP body below.
    EXPECT_FALSE(contains(calls, "secret-token")) << calls;
    const auto requests = http->requests();
    // ASSERT stops the test before requests[0] is read from an empty list.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(contains(requests[0].body, "\"key\":\"purchase_error\"")) << requests[0].body;
    EXPECT_FALSE(contains(requests[0].body, "secret-token"));
}

TEST_F(PlatformSdkTest, APaymentErrorThatIsNotAnObjectIsOnlyPosted) {
    auto http = std::make_shared<engine::ScriptedHttpTransport>();
    engine::HttpClient::getInstance()->setTransport(http);
    WorkerEvents events({GOOGLE_PLAY_PAYMENT_ERROR});
    SdkControl::postPaymentError("Item already owned", "7");
    std::string payload;
    ASSERT_TRUE(events.waitFor(GOOGLE_PLAY_PAYMENT_ERROR, kWait, &payload));
    // Text that is not JSON is passed on unchanged as msg. The whole map is compared, so no
    // further key may appear.
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(payload).asValueMap(),
              (engine::ValueMap{{"msg", "Item already owned"}, {"code", "7"}}));
    ASSERT_TRUE(SdkControl::awaitResults(kWait));
    // Without an object there are no fields to log, so neither the host event nor the HTTP request
    // is made.
    EXPECT_EQ(SdkControl::calls(), "");
    EXPECT_EQ(http->requestCount(), 0u);
}

namespace {

// Separate from PlatformSdkTest, so that fixture's SetUp() and resets do not run here.
class SdkMissingMethodsTest : public MissingMethodHarness {};

}  // namespace

TEST_F(SdkMissingMethodsTest, EveryWrapperLogsItsLineAndAnswersTheDefault) {
    // Each entry pairs a call with the log line it must leave. The lambda returns true when the
    // wrapper gave its default; a void wrapper only has to return. The line carries the Java
    // method name and no signature, so both logEvent overloads expect the same text, and
    // java_getAppsFlyerConversionJSON expects getConversionJSON.
    expectEach({
        {[] { java_vuvivo_startPayment("1", "p", "0", "u"); return true; }, "jni: no method: startPayment"},
        {[] { return !java_vuvivo_isConnected(); }, "jni: no method: isConnected"},
        {[] { return !java_vuvivo_isDeviceSupports(); }, "jni: no method: isDeviceSupports"},
        {[] { return !java_vuvivo_isServiceAvailable(); }, "jni: no method: isServiceAvailable"},
        {[] { java_vuvivo_initWhenGameStarted(); return true; }, "jni: no method: initWhenGameStarted"},
        {[] { java_vuvivo_doUpdate(); return true; }, "jni: no method: doUpdate"},
        {[] { java_vuvivo_openUrl("u"); return true; }, "jni: no method: openUrl"},
        {[] { java_vuvivo_logEvent("e"); return true; }, "jni: no method: logEvent"},
        {[] { java_vuvivo_logEvent("e", "{}"); return true; }, "jni: no method: logEvent"},
        {[] { java_vuvivo_logTimedEvent("e"); return true; }, "jni: no method: logTimedEvent"},
        {[] { java_vuvivo_logTimedEvent("e", "{}"); return true; }, "jni: no method: logTimedEvent"},
        {[] { java_vuvivo_endTimedEvent("e"); return true; }, "jni: no method: endTimedEvent"},
        {[] { java_vuvivo_logAppsFlyerEventWithString("e", "v"); return true; },
         "jni: no method: logAppsFlyerEventWithString"},
        {[] { java_vuvivo_logAppsFlyerEventWithJSON("e", "{}"); return true; },
         "jni: no method: logAppsFlyerEventWithJSON"},
        {[] { java_vuvivo_logFacebookPurchase("4.99", "USD"); return true; }, "jni: no method: logFacebookPurchase"},
        {[] { return java_getCountryCode().empty(); }, "jni: no method: getCountryCode"},
        {[] { return java_getLanguageCode().empty(); }, "jni: no method: getLanguageCode"},
        {[] { return java_getAppsFlyerConversionJSON().empty(); }, "jni: no method: getConversionJSON"},
        {[] { return java_getAppsFlyerAppOpenJSON().empty(); }, "jni: no method: getAppOpenJSON"},
    });
}

TEST_F(SdkMissingMethodsTest, TheFacadeShowsWhatTheDefaultsMean) {
    VUVIVO* sdk = VUVIVO::getInstance();
    ASSERT_NE(sdk, nullptr);
    // Capture starts after the facade is fetched, so lines logged while it is created are not
    // counted.
    LogCapture log;
    EXPECT_FALSE(sdk->isConnected());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"jni: no method: isConnected"});
    EXPECT_EQ(sdk->notConnectedString(), "W203012");
    // A missing code is not cached: the host is asked again next time.
    EXPECT_EQ(sdk->getCountryCode(), "");
    EXPECT_EQ(sdk->getCountryCode(), "");
    // One line from isConnected(), none from notConnectedString(), and one from each
    // getCountryCode() call make three.
    EXPECT_EQ(log.lines().size(), 3u);
}
