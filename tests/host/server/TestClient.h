#pragma once
// A plain loopback socket client for the server tests: sends lines, reads lines
// with a bound, and tells when the server closed the connection.

#include <chrono>
#include <optional>
#include <string>

#include <rapidjson/document.h>

class TestClient {
public:
    TestClient() = default;
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    bool connect(int port);
    // Sends the bytes as they are (a line needs its own "\n").
    bool send(const std::string& bytes);
    bool sendLine(const std::string& line) { return send(line + "\n"); }
    bool login(const std::string& user = "u1", const std::string& params = "{}");
    bool request(const std::string& cmd, const std::string& params = "{}");

    // The next line without its "\n"; nothing when none came in time or the connection closed.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The next line parsed; false when none came in time or it is not JSON.
    bool readJson(rapidjson::Document& out, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // True when the server closed the connection within the time (lines still unread are skipped).
    bool waitClosed(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool closed() const { return closed_; }
    void close();

private:
    int fd_ = -1;
    bool closed_ = false;
    std::string buffer_;
};
