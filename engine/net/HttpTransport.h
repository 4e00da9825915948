#pragma once
// A stand-in for the network under HttpClient, for tests of the system.
//
// While a transport is set (HttpClient::setTransport), send() asks it for the
// reply at once, on the sending thread, and nothing goes to the network. The
// reply is delivered like a network answer: on the GL thread, at the first
// director step at which `delay` seconds of the engine clock (Clock) have
// passed since the send; with the test's manual clock, steps move that clock.
// Replies due at the same step come in the order they fall due, ties in the
// order sent. A delay of 0 (or less) is delivered at the next step.

#include <string>

namespace engine {

class HttpRequest;

struct HttpTransportReply {
    // The HTTP status; succeeded is true for 2xx when `error` is empty.
    long code = 200;
    std::string body;
    // Seconds of the engine clock before delivery.
    double delay = 0.0;
    // Not empty: a transport failure with this text (code -1, empty body),
    // as a refused connection or a time-out would give.
    std::string error;
};

class HttpTransport {
public:
    virtual ~HttpTransport();
    // Called on the thread that sends; may be several threads at once.
    virtual HttpTransportReply reply(const HttpRequest& request) = 0;
};

}  // namespace engine
