#include "LoopbackHttpService.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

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

// A loopback port with a bound socket that never listens.
int bindWithoutListening(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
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
        std::unique_lock<std::mutex> lock(mutex_);
        gateCv_.wait_for(lock, std::chrono::seconds(10), [this] { return gateOpen_; });
        slowAnswered_ = true;
        response.set_content("late", "text/plain");
    });

    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ > 0) {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    refusedSocket_ = bindWithoutListening(&refusedPort_);
}

LoopbackHttpService::~LoopbackHttpService() {
    openGate();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    if (refusedSocket_ >= 0) ::close(refusedSocket_);
}

bool LoopbackHttpService::isRunning() const { return port_ > 0 && server_->is_running() && refusedSocket_ >= 0; }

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
