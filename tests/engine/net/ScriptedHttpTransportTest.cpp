// The HTTP client over a scripted transport: no network, delays on the engine clock.
#include "net/ScriptedHttpTransport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

using namespace engine;

namespace {

// Nothing listens here: an answer can only come from the transport.
const std::string kBase = "http://127.0.0.1:9/";

// Holds copies of what a callback was given, so the checks can run after the response itself is
// gone.
struct Delivered {
    std::string url;
    bool succeeded;
    long code;
    std::string body;
    std::string error;
};

// Puts the client on a fresh transport and a manual clock. Nothing is delivered until a test steps
// the Director, so the checks between steps do not depend on real time.
class ScriptedHttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::useManualClock(1'000'000);
        transport = std::make_shared<ScriptedHttpTransport>();
        HttpClient::getInstance()->setTransport(transport);
    }

    void send(const std::string& url, HttpRequest::Type type = HttpRequest::Type::Get, const std::string& body = "") {
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setRequestData(body);
        request->setResponseCallback([this](HttpClient*, HttpResponse* response) {
            delivered.push_back({response->getRequest()->getUrl(), response->isSucceed(), response->getResponseCode(),
                                 response->getResponseDataString(), response->getErrorBuffer()});
        });
        // The release() below gives up the reference that new gave the caller. The request lives
        // on through the client's hold on it, which the callback relies on when it asks for the
        // URL in a later step.
        HttpClient::getInstance()->send(request);
        request->release();
    }

    static HttpTransportReply reply(long code, const std::string& body, double delay = 0.0) {
        HttpTransportReply r;
        r.code = code;
        r.body = body;
        r.delay = delay;
        return r;
    }

    std::shared_ptr<ScriptedHttpTransport> transport;
    std::vector<Delivered> delivered;
};

// Half the delay must deliver nothing and the second half must complete it; 0.25 and 0.5 are exact
// in binary, so the sum meets the delay without rounding. The body's explicit length of 7 keeps
// the NUL and the brace after it, which a plain C string would lose.
TEST_F(ScriptedHttpTransportTest, ReplyWaitsForItsDelayOnTheEngineClock) {
    transport->setReply(kBase + "md5.json", reply(200, std::string("{\"a\":\0}", 7), 0.5));
    send(kBase + "md5.json");
    Director::getInstance().step(0.25f);
    EXPECT_TRUE(delivered.empty());
    Director::getInstance().step(0.25f);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].succeeded);
    EXPECT_EQ(delivered[0].code, 200);
    EXPECT_EQ(delivered[0].body, std::string("{\"a\":\0}", 7));
    EXPECT_TRUE(delivered[0].error.empty());
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 0u);
}

TEST_F(ScriptedHttpTransportTest, AChangeOfTheDevicesClockNeitherHastensNorHoldsAReply) {
    // One pass sets the clock back an hour, the other puts it forward a day. With a delay of 2.0
    // the steps add up to 1.0, 1.5 and 2.0: a due time taken from the device's clock would come
    // too early at 1.5 in the forward pass and be missed at 2.0 in the backward one.
    for (const int64_t shift : {int64_t{-3600} * 1000, int64_t{86400} * 1000}) {
        SCOPED_TRACE(shift);
        delivered.clear();
        transport->setReply(kBase + "late", reply(200, "late", 2.0));
        send(kBase + "late");
        Director::getInstance().step(1.0f);
        Clock::setMillis(Clock::nowMillis() + shift);
        Director::getInstance().step(0.5f);
        EXPECT_TRUE(delivered.empty());
        Director::getInstance().step(0.5f);
        EXPECT_EQ(delivered.size(), 1u);
    }
}

TEST_F(ScriptedHttpTransportTest, ZeroDelayArrivesAtTheNextStepNotDuringSend) {
    transport->setReply(kBase + "x", reply(200, "0123456789"));
    send(kBase + "x");
    EXPECT_TRUE(delivered.empty());
    // A step of no length is enough: the reply is already due and only needs a step to carry it.
    Director::getInstance().step(0.0f);
    ASSERT_EQ(delivered.size(), 1u);
}

TEST_F(ScriptedHttpTransportTest, RepliesDueInOneStepComeInDueOrderThenSendOrder) {
    transport->setReply(kBase + "a", reply(200, "a", 1.0));
    transport->setReply(kBase + "b", reply(200, "b", 0.2));
    transport->setReply(kBase + "c", reply(200, "c", 0.2));
    send(kBase + "a");
    send(kBase + "b");
    send(kBase + "c");
    // One step covers all three due times. b and c tie at 0.2 and keep their send order, while a,
    // sent first but due at 1.0, comes last.
    Director::getInstance().step(1.0f);
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].body, "b");
    EXPECT_EQ(delivered[1].body, "c");
    EXPECT_EQ(delivered[2].body, "a");
}

TEST_F(ScriptedHttpTransportTest, LookupOrderOneShotThenExactThenLongestPrefixThenDefault) {
    HttpTransportReply failure;
    failure.error = "Connection refused";
    // The two one-shot replies for this URL are used up in the order they were added, before the
    // lasting one below answers. The first sets only an error, and the client reports it with code
    // -1.
    transport->addReply(kBase + "status", failure);
    transport->addReply(kBase + "status", reply(500, "oops"));
    transport->setReply(kBase + "status", reply(200, "status ok"));
    transport->setPrefixReply(kBase, reply(201, "short prefix"));
    transport->setPrefixReply(kBase + "JUXWebServer/", reply(202, "long prefix"));

    // Expected outcomes in send order. The 500 row still delivers its body, with an error text
    // made from the status. The JUXWebServer URL matches both prefixes and gets the longer one's
    // 202; the last URL matches nothing and gets a 404.
    const struct {
        std::string url;
        bool succeeded;
        long code;
        std::string body;
        std::string error;
    } expected[] = {
        {kBase + "status", false, -1, "", "Connection refused"},
        {kBase + "status", false, 500, "oops", "HTTP status 500"},
        {kBase + "status", true, 200, "status ok", ""},
        {kBase + "status", true, 200, "status ok", ""},
        {kBase + "JUXWebServer/ForgetPinCode?p=abc", true, 202, "long prefix", ""},
        {kBase + "other", true, 201, "short prefix", ""},
        {"http://elsewhere/", false, 404, "", "HTTP status 404"},
    };
    // All replies have no delay, so one step delivers them in send order and delivered[i] belongs
    // to expected[i]. The size is asserted first because the loop indexes both arrays.
    for (const auto& e : expected) send(e.url);
    Director::getInstance().step(0.0f);
    ASSERT_EQ(delivered.size(), std::size(expected));
    for (std::size_t i = 0; i < delivered.size(); ++i) {
        SCOPED_TRACE(expected[i].url);
        EXPECT_EQ(delivered[i].url, expected[i].url);
        EXPECT_EQ(delivered[i].succeeded, expected[i].succeeded);
        EXPECT_EQ(delivered[i].code, expected[i].code);
        EXPECT_EQ(delivered[i].body, expected[i].body);
        EXPECT_EQ(delivered[i].error, expected[i].error);
    }
}

TEST_F(ScriptedHttpTransportTest, RecordsWhatWasSent) {
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::Post);
    request->setUrl(kBase + "log");
    request->setTag("analytics");
    request->setHeaders({"Content-Type: application/json"});
    request->setRequestData(std::string("{\"k\":\0}", 7));
    HttpClient::getInstance()->send(request);
    request->release();

    // No step has run: a request is recorded when it is sent, not when its reply is delivered.
    const std::vector<RecordedHttpRequest> sent = transport->requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, HttpRequest::Type::Post);
    EXPECT_EQ(sent[0].url, kBase + "log");
    EXPECT_EQ(sent[0].tag, "analytics");
    EXPECT_EQ(sent[0].headers, std::vector<std::string>{"Content-Type: application/json"});
    EXPECT_EQ(sent[0].body, std::string("{\"k\":\0}", 7));
    transport->clear();
    EXPECT_EQ(transport->requestCount(), 0u);
}

TEST_F(ScriptedHttpTransportTest, OddDelaysAreDeliveredAtTheNextStep) {
    // NaN compares false with every number, so a plain test against the due time could leave such
    // a reply waiting for good. Each delay is a one-shot reply, one for each of the two sends.
    for (double delay : {-5.0, std::nan("")}) transport->addReply(kBase + "odd", reply(200, "odd", delay));
    send(kBase + "odd");
    send(kBase + "odd");
    Director::getInstance().step(0.0f);
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(ScriptedHttpTransportTest, ResetDropsWaitingRepliesAndTheTransport) {
    // Counted before the send, so the equal count after the reset shows that the waiting request
    // was let go and not only dropped from the pending count.
    const std::size_t before = RefCounted::liveObjectCount();
    transport->setReply(kBase + "late", reply(200, "late", 5.0));
    send(kBase + "late");
    Engine::reset();
    EXPECT_EQ(HttpClient::getInstance()->getTransport(), nullptr);
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 0u);
    EXPECT_EQ(RefCounted::liveObjectCount(), before);
    Clock::useManualClock(0);
    // Ten seconds is past the 5.0 delay, so a reply that had survived the reset would arrive here.
    Director::getInstance().step(10.0f);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(ScriptedHttpTransportTest, CallbackMaySendAgain) {
    transport->setReply(kBase + "retry", reply(200, "again"));
    int calls = 0;
    auto* request = new HttpRequest();
    request->setUrl(kBase + "retry");
    request->setResponseCallback([&calls](HttpClient* client, HttpResponse* response) {
        // The same request is sent again from inside its own delivery, after the test has released
        // it. The second send must wait for the next step; were it served in the same one, calls
        // would already be 2 at the first check.
        if (++calls == 1) client->send(response->getRequest());
    });
    HttpClient::getInstance()->send(request);
    request->release();
    Director::getInstance().step(0.0f);
    EXPECT_EQ(calls, 1);
    Director::getInstance().step(0.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 0u);
}

}  // namespace
