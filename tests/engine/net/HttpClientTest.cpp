// The HTTP client against a real service on loopback.
#include "net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "LoopbackHttpService.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

using namespace engine;

namespace {

// Upper limit for the polling helpers below. It is used up only when the awaited condition does
// not come true, so it can be generous without slowing a passing run.
constexpr auto kBound = std::chrono::seconds(20);

// What a callback saw, copied out because the response is not kept after the call. The fields need
// no lock: the callback runs inside Director::step() on the test's own thread. An Answer must
// outlive any callback that could still write to it.
struct Answer {
    bool called = false;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
    std::string url;
    bool onGlThread = false;
    std::thread::id thread;
    HttpClient* client = nullptr;
};

// A request whose callback fills the answer; the caller owns one reference.
HttpRequest* makeRequest(HttpRequest::Type type, const std::string& url, Answer* answer,
                         std::vector<std::string>* order = nullptr) {
    auto* request = new HttpRequest();
    request->setRequestType(type);
    request->setUrl(url);
    // Holds answer and order as bare pointers, so both must exist until the callback has run or
    // been dropped. With a shared order list, several requests record the sequence of their
    // callbacks by address.
    request->setResponseCallback([answer, order](HttpClient* client, HttpResponse* response) {
        answer->called = true;
        answer->client = client;
        answer->succeeded = response->isSucceed();
        answer->code = response->getResponseCode();
        answer->body = response->getResponseDataString();
        answer->error = response->getErrorBuffer();
        answer->tag = response->getRequest() ? response->getRequest()->getTag() : "";
        answer->url = response->getRequest() ? response->getRequest()->getUrl() : "";
        answer->onGlThread = Director::getInstance().isGlThread();
        answer->thread = std::this_thread::get_id();
        if (order) order->push_back(answer->url);
    });
    return request;
}

// The client takes its own reference in send(), so the caller's can go at once. After this call
// the request pointer may be used only if the caller retained it beforehand.
void sendAndRelease(HttpRequest* request) {
    HttpClient::getInstance()->send(request);
    request->release();
}

// Steps the director until the condition holds or the bound passes.
bool stepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    // The condition is tested before the first step, so one that already holds costs no step. Each
    // round advances the engine by 1/60 s but sleeps only 1 ms, so engine time runs apart from
    // real time.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Director::getInstance().step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Waits without stepping.
bool waitUntil(const std::function<bool()>& condition) {
    // For conditions that other threads bring about, such as the service's counters or the length
    // of the GL queue. A condition on Answer::called would time out here, since callbacks run only
    // in a step.
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A count above zero tells a test that a worker has handed over an answer that has not been
// delivered yet.
std::size_t queuedOnGlThread() { return Director::getInstance().getScheduler().queuedFunctionCount(); }

class HttpClientTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without its
    // service. Each test gets a fresh fixture, and with it a service whose counters and gate start
    // anew.
    void SetUp() override { ASSERT_TRUE(service.isRunning()); }
    LoopbackHttpService service;
};

TEST_F(HttpClientTest, GetDeliversBodyAndHeadersOnTheGlThreadOnlyWhenStepped) {
    Answer answer;
    HttpRequest* request = makeRequest(HttpRequest::Type::Get, service.url("/echo"), &answer);
    request->setTag("image/a.png");
    request->setHeaders({"X-Test: hello"});
    sendAndRelease(request);

    // The exchange ends on a worker; the answer waits for the GL thread.
    ASSERT_TRUE(waitUntil([] { return queuedOnGlThread() > 0; }));
    // The answer is already queued, but without a step the callback has not run, and the request
    // still counts as pending until it does.
    EXPECT_FALSE(answer.called);
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 1u);

    Director::getInstance().step(0.0f);
    ASSERT_TRUE(answer.called);
    EXPECT_TRUE(answer.onGlThread);
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(answer.client, HttpClient::getInstance());
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.code, 200);
    // The expected body is built with its explicit size, so a zero byte inside it would not cut
    // the comparison short.
    EXPECT_EQ(answer.body, std::string(LoopbackHttpService::kEchoBody, LoopbackHttpService::kEchoBodySize));
    EXPECT_TRUE(answer.error.empty());
    EXPECT_EQ(answer.tag, "image/a.png");
    const ServedRequest served = service.lastRequest("/echo");
    EXPECT_EQ(served.method, "GET");
    auto header = served.headers.find("X-Test");
    ASSERT_NE(header, served.headers.end());
    EXPECT_EQ(header->second, "hello");
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsBodiesOfAnyBytes) {
    std::string large(1 << 20, '\0');
    // Since 7 shares no factor with 256, the pattern passes through all 256 byte values before it
    // repeats: index 36 gives 252, index 37 gives 259, stored as byte 3.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7);
    // An empty body, one with a zero byte and a byte that is not valid UTF-8, and one of 1 MiB.
    // The size 8 passed to std::string keeps what follows the zero byte; without it the text would
    // end there.
    const std::vector<std::string> bodies = {"", std::string("{\"a\":\0\xff}", 8), large};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.size());
        Answer answer;
        HttpRequest* request = makeRequest(HttpRequest::Type::Post, service.url("/echo"), &answer);
        request->setRequestData(body.data(), body.size());
        request->setHeaders({"Content-Type: application/json"});
        sendAndRelease(request);
        ASSERT_TRUE(stepUntil([&] { return answer.called; }));
        EXPECT_TRUE(answer.succeeded);
        EXPECT_EQ(answer.code, 200);
        // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of bytes.
        EXPECT_TRUE(answer.body == body);
        const ServedRequest served = service.lastRequest("/echo");
        EXPECT_EQ(served.method, "POST");
        EXPECT_TRUE(served.body == body);
        auto type = served.headers.find("Content-Type");
        ASSERT_NE(type, served.headers.end());
        EXPECT_EQ(type->second, "application/json");
    }
}

TEST_F(HttpClientTest, OnlyWellFormedHeaderLinesAreSentButAllStayOnTheRequest) {
    Answer answer;
    HttpRequest* request = makeRequest(HttpRequest::Type::Get, service.url("/echo"), &answer);
    // Besides the good first line there is one without a colon, one with a line break that would
    // smuggle in a second header, one without a name and one without a value. The filter works on
    // what is sent, so the request still returns the list unchanged.
    const std::vector<std::string> lines = {"X-Test: kept", "image/a.png_image/b.png_", "X-Bad: a\r\nX-Injected: 1",
                                            ": no name", "X-Empty:"};
    request->setHeaders(lines);
    // An extra reference, because the request is read after its answer, when the client has let go
    // of its own.
    request->retain();
    sendAndRelease(request);
    ASSERT_TRUE(stepUntil([&] { return answer.called; }));
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(request->getHeaders(), lines);
    request->release();

    const ServedRequest served = service.lastRequest("/echo");
    EXPECT_EQ(served.headers.count("X-Test"), 1u);
    EXPECT_EQ(served.headers.count("X-Bad"), 0u);
    EXPECT_EQ(served.headers.count("X-Injected"), 0u);
}

// The exchange itself worked, so the code and body are delivered as received. Only the success
// flag and the error text, formed from the status, mark it as failed.
TEST_F(HttpClientTest, AnotherStatusKeepsCodeAndBodyButDoesNotSucceed) {
    Answer answer;
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/missing"), &answer));
    ASSERT_TRUE(stepUntil([&] { return answer.called; }));
    EXPECT_FALSE(answer.succeeded);
    EXPECT_EQ(answer.code, 404);
    EXPECT_EQ(answer.body, "not here");
    EXPECT_EQ(answer.error, "HTTP status 404");
}

// Each failure without an HTTP status reaches the callback in the same form: code -1, no body and
// an error text. That holds for addresses refused before any connection too, so a caller waiting
// for its callback is not left hanging.
TEST_F(HttpClientTest, TransportFailuresGiveAFailedResponse) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(service.refusedPort()) + "/x";
    const struct {
        const char* name;
        std::string url;
        HttpRequest::Type type;
    } cases[] = {
        {"connection refused", refused, HttpRequest::Type::Get},
        {"connection refused, post", refused, HttpRequest::Type::Post},
        {"empty address", "", HttpRequest::Type::Get},
        {"malformed address", "http://[::1/", HttpRequest::Type::Get},
        {"no scheme separator", "http//127.0.0.1/", HttpRequest::Type::Get},
        {"other scheme", "file:///etc/hostname", HttpRequest::Type::Get},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer;
        sendAndRelease(makeRequest(c.type, c.url, &answer));
        ASSERT_TRUE(stepUntil([&] { return answer.called; }));
        EXPECT_FALSE(answer.succeeded);
        EXPECT_EQ(answer.code, -1);
        EXPECT_TRUE(answer.body.empty());
        EXPECT_FALSE(answer.error.empty());
    }
}

TEST_F(HttpClientTest, ReadTimeOutEndsAnExchangeTheServiceNeverAnswers) {
    HttpClient::getInstance()->setTimeoutForConnect(2);
    // The gate of /slow stays closed in this test, so the one-second read limit is what ends the
    // exchange, well inside kBound.
    HttpClient::getInstance()->setTimeoutForRead(1);
    Answer answer;
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/slow"), &answer));
    ASSERT_TRUE(stepUntil([&] { return answer.called; }));
    EXPECT_FALSE(service.slowAnswered());
    EXPECT_FALSE(answer.succeeded);
    EXPECT_EQ(answer.code, -1);
    EXPECT_NE(answer.error.find("timed out"), std::string::npos) << answer.error;
}

TEST_F(HttpClientTest, CallbacksComeInCompletionOrder) {
    std::vector<std::string> order;
    Answer slow;
    Answer fast;
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/slow"), &slow, &order));
    // Makes sure the slow request has reached the service before the fast one is sent. Otherwise
    // the fast one might finish first merely because the slow one had not started.
    ASSERT_TRUE(waitUntil([&] { return service.requestCount("/slow") == 1; }));
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/echo"), &fast, &order));
    ASSERT_TRUE(stepUntil([&] { return fast.called; }));
    EXPECT_FALSE(slow.called);
    service.openGate();
    ASSERT_TRUE(stepUntil([&] { return slow.called; }));
    EXPECT_EQ(slow.body, "late");
    // Sent as slow then fast, called back as fast then slow: a held exchange does not block the
    // ones behind it.
    EXPECT_EQ(order, (std::vector<std::string>{service.url("/echo"), service.url("/slow")}));
}

TEST_F(HttpClientTest, BackgroundRequestWaitsBehindTheOthersNotBesideThem) {
    std::vector<std::string> order;
    Answer slow;
    Answer report;
    Answer later;
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/slow"), &slow, &order));
    // The report must find an exchange under way when it is sent, or it could start at once and
    // the order below would not hold.
    ASSERT_TRUE(waitUntil([&] { return service.requestCount("/slow") == 1; }));
    HttpRequest* background = makeRequest(HttpRequest::Type::Post, service.url("/echo"), &report, &order);
    background->setBackground(true);
    sendAndRelease(background);
    // Sent after the report, yet answered first: idle workers leave the report waiting.
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/missing"), &later, &order));
    ASSERT_TRUE(stepUntil([&] { return later.called; }));
    // The service has not even seen the report, though /missing, sent later, has already been
    // answered. It is held in the client while /slow is open.
    EXPECT_EQ(service.requestCount("/echo"), 0);
    service.openGate();
    ASSERT_TRUE(stepUntil([&] { return report.called; }));
    EXPECT_TRUE(report.succeeded);
    EXPECT_EQ(order, (std::vector<std::string>{service.url("/missing"), service.url("/slow"), service.url("/echo")}));
}

TEST_F(HttpClientTest, ExchangesOneAfterAnotherShareTheirConnection) {
    std::vector<int> ports;
    for (int i = 0; i < 3; ++i) {
        Answer answer;
        HttpRequest* request = makeRequest(HttpRequest::Type::Post, service.url("/echo"), &answer);
        // The middle request goes by the background path, which has to reuse the same connection
        // as the ordinary ones.
        request->setBackground(i == 1);
        sendAndRelease(request);
        ASSERT_TRUE(stepUntil([&] { return answer.called; }));
        ASSERT_TRUE(answer.succeeded) << answer.error;
        // The client's port identifies the TCP connection as the service sees it; a new connection
        // would normally come from a different port.
        ports.push_back(service.lastRequest("/echo").remotePort);
    }
    EXPECT_EQ(ports, (std::vector<int>{ports[0], ports[0], ports[0]}));
}

TEST_F(HttpClientTest, SendFromAnotherThreadAnswersOnTheGlThread) {
    Answer answer;
    std::thread sender([&] { sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/echo"), &answer)); });
    // The join ensures the request has been sent before stepping starts. The answer then arrives
    // on the stepping thread, not on the one that sent it, which has ended by now.
    sender.join();
    ASSERT_TRUE(stepUntil([&] { return answer.called; }));
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, RequestWithoutCallbackIsReleasedAfterItsAnswer) {
    const std::size_t before = RefCounted::liveObjectCount();
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::Post);
    request->setUrl(service.url("/echo"));
    request->setRequestData("{\"event\":\"loading\"}");
    sendAndRelease(request);
    // The test's reference is gone, so the one object above the starting count is the request,
    // kept alive by the client.
    EXPECT_EQ(RefCounted::liveObjectCount(), before + 1);
    // With no callback to watch, the pending count is the sign that the exchange is over, and it
    // must fall to zero for such requests too.
    ASSERT_TRUE(stepUntil([] { return HttpClient::getInstance()->pendingRequestCount() == 0; }));
    EXPECT_EQ(RefCounted::liveObjectCount(), before);
    EXPECT_EQ(service.lastRequest("/echo").body, "{\"event\":\"loading\"}");
}

TEST_F(HttpClientTest, LaterChangesToASentRequestDoNotReachTheWire) {
    Answer answer;
    HttpRequest* request = makeRequest(HttpRequest::Type::Post, service.url("/echo"), &answer);
    request->setRequestData("first");
    HttpClient::getInstance()->send(request);
    // The request is still alive and is changed right after send(), possibly before a worker takes
    // it up. Address and body must therefore be copied within send() itself, or the worker could
    // read them while they change.
    request->setRequestData("second");
    request->setUrl(service.url("/missing"));
    request->release();
    ASSERT_TRUE(stepUntil([&] { return answer.called; }));
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.body, "first");
}

// A null request must not be counted as pending, since no answer would come to bring the count
// down again.
TEST_F(HttpClientTest, NullRequestIsIgnored) {
    HttpClient::getInstance()->send(nullptr);
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 0u);
}

TEST_F(HttpClientTest, ResetAbandonsAnExchangeUnderWayAndDropsItsCallback) {
    LogCapture log;
    const std::size_t before = RefCounted::liveObjectCount();
    Answer answer;
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/slow"), &answer));
    // Waits until the service has the request, so the reset meets an exchange in progress and not
    // one still waiting in the client.
    ASSERT_TRUE(waitUntil([&] { return service.requestCount("/slow") == 1; }));

    // The gate is still closed, so the reset cannot wait for an answer. Right after it the pending
    // count and the live objects must be back at their starting values.
    Engine::reset();
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 0u);
    EXPECT_EQ(RefCounted::liveObjectCount(), before);
    EXPECT_FALSE(log.contains("left behind"));

    service.openGate();
    ASSERT_TRUE(waitUntil([&] { return service.slowAnswered(); }));
    // The service has answered by now; ten steps give a stray callback the chance to appear. One
    // that ran would write through a pointer to answer, which in other callers may be long gone.
    for (int i = 0; i < 10; ++i) Director::getInstance().step(1.0f / 60.0f);
    EXPECT_FALSE(answer.called);

    // The client serves again after the reset.
    Answer again;
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/echo"), &again));
    ASSERT_TRUE(stepUntil([&] { return again.called; }));
    EXPECT_TRUE(again.succeeded);
}

TEST_F(HttpClientTest, ResetDropsAnAnswerWaitingForTheGlThread) {
    const std::size_t before = RefCounted::liveObjectCount();
    Answer answer;
    sendAndRelease(makeRequest(HttpRequest::Type::Get, service.url("/echo"), &answer));
    // The worker is done and the answer sits in the scheduler's queue, one stage later than in the
    // test above. The reset has to drop it there along with the references it holds.
    ASSERT_TRUE(waitUntil([] { return queuedOnGlThread() > 0; }));
    Engine::reset();
    for (int i = 0; i < 5; ++i) Director::getInstance().step(1.0f / 60.0f);
    EXPECT_FALSE(answer.called);
    EXPECT_EQ(RefCounted::liveObjectCount(), before);
}

// Needs no service, so it does without the fixture. The client pointer taken at the start is used
// again after Engine::reset(), which restores the client's settings but keeps the object.
TEST(HttpClientTimeouts, SetGetRefuseNonPositiveAndResetToDefaults) {
    HttpClient* client = HttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), HttpClient::kDefaultTimeoutForConnect);
    EXPECT_EQ(client->getTimeoutForRead(), HttpClient::kDefaultTimeoutForRead);
    client->setTimeoutForConnect(2);
    client->setTimeoutForRead(10);
    EXPECT_EQ(client->getTimeoutForConnect(), 2);
    EXPECT_EQ(client->getTimeoutForRead(), 10);
    {
        LogCapture log;
        // Zero and negative values are logged and refused, leaving the earlier 2 and 10 in place;
        // they do not fall back to the defaults.
        for (int bad : {0, -3}) {
            client->setTimeoutForConnect(bad);
            client->setTimeoutForRead(bad);
        }
        EXPECT_TRUE(log.contains("connect time-out must be positive"));
        EXPECT_TRUE(log.contains("read time-out must be positive"));
    }
    EXPECT_EQ(client->getTimeoutForConnect(), 2);
    EXPECT_EQ(client->getTimeoutForRead(), 10);
    Engine::reset();
    EXPECT_EQ(client->getTimeoutForConnect(), HttpClient::kDefaultTimeoutForConnect);
    EXPECT_EQ(client->getTimeoutForRead(), HttpClient::kDefaultTimeoutForRead);
}

}  // namespace
