#pragma once
// A small HTTP service on 127.0.0.1 for the HTTP client's tests, on a free port
// for the life of the object. Routes:
//   GET  /echo    200, a body with NUL bytes; header "X-Echo" repeats "X-Test"
//   POST /echo    200, the request's body back
//   GET  /missing 404, body "not here"
//   GET  /slow    waits until openGate() (at most 10 s), then 200 "late"
// It also keeps a loopback port bound without listening: connections to it are
// refused.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "RefusedPort.h"

namespace httplib {
class Server;
}

struct ServedRequest {
    std::string method;
    std::string body;
    std::multimap<std::string, std::string> headers;
    // The client's end of the connection: the same port, the same connection.
    int remotePort = 0;
};

class LoopbackHttpService {
public:
    static const char kEchoBody[];
    static constexpr std::size_t kEchoBodySize = 9;

    LoopbackHttpService();
    ~LoopbackHttpService();
    LoopbackHttpService(const LoopbackHttpService&) = delete;
    LoopbackHttpService& operator=(const LoopbackHttpService&) = delete;

    bool isRunning() const;
    std::string url(const std::string& path) const;
    int refusedPort() const { return refused_.port(); }

    // Requests that reached a path, and the last of them.
    int requestCount(const std::string& path) const;
    ServedRequest lastRequest(const std::string& path) const;
    // True once /slow has answered.
    bool slowAnswered() const;

    void openGate();

private:
    void record(const std::string& path, ServedRequest request);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    RefusedPort refused_;

    mutable std::mutex mutex_;
    std::condition_variable gateCv_;
    bool gateOpen_ = false;
    bool slowAnswered_ = false;
    std::map<std::string, int> counts_;
    std::map<std::string, ServedRequest> last_;
};
