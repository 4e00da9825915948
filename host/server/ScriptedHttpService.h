#pragma once
// The scripted HTTP service: listens on loopback and answers as its scenario says
// (see PROTOCOL.md): the configuration folder's file list "md5.json" and its files,
// the server status, the account web server's recovery answers, with per-path
// delays, status codes, bodies, truncations and failures. Records every request.
//
// Threads: the listening thread answers; the state is under one lock, the
// logger under its own, and it runs on the answering thread. Tests call from
// any thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HttpScenario.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace host {

class ScriptedHttpService {
public:
    // What a request was answered as, before the scenario's controls.
    enum class Kind { FileList, File, Status, ForgetEmailPassword, ForgetPinCode, NotFound };

    // One request the service received, in order of arrival.
    struct Request {
        std::string method;
        std::string target;  // path and query as sent
        std::string path;    // decoded, without the query
        std::multimap<std::string, std::string> params;   // decoded query parameters
        std::multimap<std::string, std::string> headers;
        std::string body;
        Kind kind = Kind::NotFound;
        int status = 0;            // the status code answered
        bool failed = false;       // one of the route's scripted failures
        long delayMs = 0;
        long truncatedTo = -1;     // body bytes sent before closing; -1 when whole
        bool answered = false;     // the answer was handed over (after its delay, unless stopped)
    };

    using Logger = std::function<void(const std::string&)>;

    static constexpr const char* kForgetEmailPasswordPath = "/JUXWebServer/ForgetEmailPassword";
    static constexpr const char* kForgetPinCodePath = "/JUXWebServer/ForgetPinCode";
    static constexpr const char* kFileListName = "md5.json";

    // `root` is the configuration folder; empty serves no files and lists none.
    explicit ScriptedHttpService(HttpScenario scenario = HttpScenario(), std::string root = std::string());
    ~ScriptedHttpService();
    ScriptedHttpService(const ScriptedHttpService&) = delete;
    ScriptedHttpService& operator=(const ScriptedHttpService&) = delete;

    // Replaces the scenario; the failure counts start again.
    void setScenario(HttpScenario scenario);
    void setRoot(const std::string& root);
    // The game server's port, the default of the status answer's three ports.
    void setGameServerPort(int port);
    // Receives one line per request and per answer; call before start().
    void setLogger(Logger logger);
    // A request's path and query as the log shows it: the values of the query's
    // secrets (the status query's device "uid", and the keys of the client's
    // rule, Constants/SecretKeys.h) masked.
    static std::string loggableTarget(const std::string& target);

    // Listens on 127.0.0.1:port (0 picks a free port). False, with lastError(), on failure
    // or when already running.
    bool start(int port = 0);
    // Wakes delayed answers, closes the listener and joins; safe to call twice.
    void stop();
    bool running() const;
    int port() const;
    std::string lastError() const;
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path = std::string()) const;

    std::vector<Request> requests() const;
    // Requests whose decoded path is `path`.
    std::size_t requestCount(const std::string& path) const;
    // Bounded waits: true as soon as the condition holds, false when the time ran out.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

    // The "md5.json" text the service would answer now.
    std::string fileList() const;
    // The 32 lower-case hexadecimal digits of the MD5 of `bytes`.
    static std::string md5Hex(const std::string& bytes);

private:
    struct Answer;

    void handle(const httplib::Request& request, httplib::Response& response);
    Answer baseAnswer(const HttpScenario& scenario, const std::string& path) const;
    std::string statusAnswer(const HttpScenario& scenario) const;
    std::string fileListFor(const HttpScenario& scenario, const std::string& root) const;
    // Waits up to `ms`; false when the service is stopping.
    bool sleepUnlessStopping(long ms) const;
    void log(const std::string& text) const;

    mutable std::mutex mutex_;  // scenario, root, counts, requests
    mutable std::condition_variable changed_;
    std::shared_ptr<const HttpScenario> scenario_;
    std::string root_;
    std::map<std::string, long> counts_;
    std::vector<Request> requests_;
    std::uint64_t version_ = 0;  // counts changes of requests_, for waitUntil
    std::string lastError_;

    std::mutex lifeMutex_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<int> port_{0};
    std::atomic<int> gamePort_{0};

    Logger logger_;
    mutable std::mutex loggerMutex_;
};

}  // namespace host
