#pragma once
// The shared HTTP client: requests run on worker threads with libcurl, answers
// come back on the GL thread.
//
// send() takes a reference to the request and copies its method, address,
// header lines, body and the client's time-outs at that moment. A small fixed
// pool of worker threads (started at the first send) performs the exchanges;
// each finished one is queued for the GL thread through the scheduler's
// runOnGlThread, so its callback runs at the next director step, callbacks in
// the order the exchanges finished. Then the response and the client's
// reference to the request are released.
//
// The workers share one cache of open connections, so exchanges with the
// same server reuse them. A background request (HttpRequest::setBackground)
// waits until no other request is queued or under way.
//
// Header lines that are not "Name: value" (see HttpRequest::setHeaders) stay
// on the request but are not transmitted.
//
// Failures never throw or hang: a refused connection, a time-out or a bad
// address gives a response that did not succeed, code -1 and the reason.
// Only http and https are spoken; redirects are not followed.
//
// Time-outs, in whole seconds: connect bounds the connection set-up; read
// bounds the whole exchange from its start.
//
// Engine::reset() stops the workers (an exchange under way is abandoned within
// about a second), forgets every request not yet answered without calling its
// callback, removes the transport and restores the default time-outs. The
// workers stop the same way at process exit.
//
// Tests: setTransport() replaces the network by an HttpTransport (see
// HttpTransport.h and ScriptedHttpTransport.h); nothing reaches the network
// while one is set, and delays run on the engine clock.

#include <cstddef>
#include <memory>

namespace engine {

class HttpRequest;
class HttpTransport;

class HttpClient {
public:
    static constexpr int kDefaultTimeoutForConnect = 30;
    static constexpr int kDefaultTimeoutForRead = 60;
    static constexpr int kWorkerCount = 4;

    static HttpClient* getInstance();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Any thread. A value that is not positive is refused (the old one stays).
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    // Any thread. Null is ignored. The callback runs on the GL thread.
    void send(HttpRequest* request);

    // Any thread. Null goes back to the network. Requests already sent keep
    // the way they were sent.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    std::shared_ptr<HttpTransport> getTransport() const;

    // Requests sent whose callback has not run yet.
    std::size_t pendingRequestCount() const;

    struct State;

private:
    HttpClient();
    ~HttpClient();
    void reset();
    void deliverNext();
    void deliverDueScripted();

    std::shared_ptr<State> state_;
};

}  // namespace engine
