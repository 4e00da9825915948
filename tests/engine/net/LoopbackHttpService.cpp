/*
 * Runs an httplib server on its own thread and keeps a copy of what reached its routes, so a test
 * can check both ends of an exchange. Handlers run on the server's threads while the test asks
 * from its own, so the counts, last requests and gate flags they share are guarded by mutex_. A
 * test checks isRunning(), sends to url(), and calls openGate() to let /slow answer.
 */
#include "LoopbackHttpService.h"

#include <httplib.h>

#include <chrono>

// The literal is split because \xff would take the e as one more hex digit. Eight bytes are
// written out and the terminating NUL makes the nine of kEchoBodySize, so the body sent ends in a
// NUL.
const char LoopbackHttpService::kEchoBody[] = "ab\0cd\0\xff" "e";

namespace {

ServedRequest served(const httplib::Request& request) {
    ServedRequest out;
    out.method = request.method;
    out.body = request.body;
    out.remotePort = request.remote_port;
    for (const auto& header : request.headers) out.headers.emplace(header.first, header.second);
    return out;
}

}  // namespace

LoopbackHttpService::LoopbackHttpService() : server_(std::make_unique<httplib::Server>()) {
    httplib::Server& server = *server_;
    server.Get("/echo", [this](const httplib::Request& request, httplib::Response& response) {
        record("/echo", served(request));
        response.set_header("X-Echo", request.get_header_value("X-Test"));
        response.set_content(std::string(kEchoBody, kEchoBodySize), "application/octet-stream");
    });
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
        record("/echo", served(request));
        response.set_content(request.body, "application/octet-stream");
    });
    server.Get("/missing", [this](const httplib::Request& request, httplib::Response& response) {
        record("/missing", served(request));
        response.status = 404;
        response.set_content("not here", "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
        record("/slow", served(request));
        // record() has already released mutex_, which is not recursive. The wait gives it up too,
        // so requestCount() can see this request while it is held.
        std::unique_lock<std::mutex> lock(mutex_);
        gateCv_.wait_for(lock, std::chrono::seconds(10), [this] { return gateOpen_; });
        slowAnswered_ = true;
        response.set_content("late", "text/plain");
    });

    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ > 0) {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // After 5 s the wait ends without an error; isRunning() tells the outcome.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
}

// The gate opens first, or a waiting /slow handler could delay the join by up to 10 s. The thread
// uses server_ and the maps, so it must end before they are destroyed; after a failed bind there
// is none to join.
LoopbackHttpService::~LoopbackHttpService() {
    openGate();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

bool LoopbackHttpService::isRunning() const { return port_ > 0 && server_->is_running() && refused_.port() > 0; }

std::string LoopbackHttpService::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpService::record(const std::string& path, ServedRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++counts_[path];
    last_[path] = std::move(request);
}

int LoopbackHttpService::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

ServedRequest LoopbackHttpService::lastRequest(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = last_.find(path);
    return it == last_.end() ? ServedRequest{} : it->second;
}

bool LoopbackHttpService::slowAnswered() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slowAnswered_;
}

void LoopbackHttpService::openGate() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        gateOpen_ = true;
    }
    gateCv_.notify_all();
}
