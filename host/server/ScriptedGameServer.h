#pragma once
// The scripted game server: listens on loopback, reads one JSON object per line
// (logins, logouts, requests) and answers as its scenario says. Records what it
// received for tests, which may also push lines and drop connections at will.
// Threads: one acceptor, one reader per connection and one scheduler of delayed
// pushes; the state is under one lock, the logger under its own, and it runs on
// those threads. Tests call from any thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Scenario.h"

namespace host {

class ScriptedGameServer {
public:
    // A line longer than this (without its "\n") is dropped and its connection closed.
    static constexpr std::size_t kMaxLineBytes = 16u * 1024u * 1024u;
    // Connections beyond this many open ones are closed at once.
    static constexpr std::size_t kMaxConnections = 64;
    // Delayed and timed pushes waiting at one time; more are dropped.
    static constexpr std::size_t kMaxPending = 100000;
    // A client that takes no data for this long while its buffers are full is dropped.
    static constexpr int kSendTimeoutMs = 2000;
    // "once_by" values remembered over the run; later new values are answered
    // as new ones and not remembered.
    static constexpr std::size_t kMaxTakenOnce = 1000000;
    // Sent messages kept for a message's "latest" (of the codes it reads); older ones are forgotten.
    static constexpr std::size_t kMaxSentKept = 10000;

    // One line the server received, in order of arrival.
    struct Received {
        enum class Kind { Login, Logout, Request, Invalid };
        Kind kind = Kind::Invalid;
        int connection = 0;     // connection id, counted from 1
        std::string cmd;        // Request: the command code
        std::string params;     // Login, Request: compact JSON text of "params" ("{}" when absent)
        std::string user;       // Login
        std::string password;   // Login
        std::string zone;       // Login
        bool known = false;     // Request: the scenario has an entry for the command
        bool repeated = false;  // Request: its "once_by" value was taken before in this run
        std::string text;       // Invalid: the reason, then the start of the line
    };

    using LineLogger = std::function<void(const std::string&)>;

    explicit ScriptedGameServer(Scenario scenario = Scenario());
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    // Replaces the scenario; lines received from now on use the new one.
    void setScenario(Scenario scenario);
    // Receives every line in and out and every connection event, as text; call before start().
    void setLogger(LineLogger logger);
    // A JSON line as the log shows it: its secrets masked at any depth by the
    // client's rule (Constants/SecretKeys.h), and a "user" text (a login's
    // name, the device UID of a device login, and its echo in the answer) too.
    // Other text stays as it is. A line over a megabyte shows only its size.
    static std::string loggableLine(const std::string& line);

    // Listens on 127.0.0.1:port (0 picks a free port). False, with lastError(), on failure
    // or when already running.
    bool start(int port = 0);
    // Closes every connection and joins every thread; safe to call twice, also run by the destructor.
    void stop();
    bool running() const;
    // The port listened on (valid after a successful start, kept after stop).
    int port() const;
    std::string lastError() const;

    std::vector<Received> received() const;
    // Only the Request entries of received().
    std::vector<Received> requests() const;
    std::size_t acceptedConnections() const;  // since construction
    std::size_t openConnections() const;
    std::size_t pendingPushes() const;        // delayed and timed pushes not yet sent

    // Bounded waits: true as soon as the condition holds, false when the time ran out.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    bool waitForLogins(std::size_t count, std::chrono::milliseconds timeout) const;
    bool waitForConnections(std::size_t accepted, std::chrono::milliseconds timeout) const;
    // Waits for any condition on the server's state; the predicate may call the queries above.
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

    // Sends to every open connection now; each returns how many connections it reached.
    // A message {"type":"message","message":{"cmd":cmd,"params":params}}; 0 when params is not a JSON object.
    std::size_t pushMessage(const std::string& cmd, const std::string& paramsJson = "{}");
    // An event {"type":"event","name":name,"args":args}; 0 when args is not a JSON object.
    std::size_t pushEvent(const std::string& name, const std::string& argsJson = "{}");
    // Any text as one line; 0 when it holds a line break.
    std::size_t pushLine(const std::string& line);
    // Closes every open connection now; the server goes on listening.
    void dropConnections();

private:
    struct Connection;
    struct Pending;

    void acceptLoop();
    void readLoop(Connection* connection);
    void schedulerLoop();
    void handleLine(Connection& connection, const std::string& line);
    void handleLogin(Connection& connection, const rapidjson::Value& line);
    void handleRequest(Connection& connection, const std::string& cmd, const rapidjson::Value& params);
    // Sends the lines of a scenario entry: at once, or scheduled when they have a delay.
    void sendLines(const std::shared_ptr<Connection>& connection, const std::vector<LineTemplate>& lines,
                   const LineTemplate::Context& context, bool sessionBound);
    // Writes one line; `precondition`, when given, is checked under the connection's write lock.
    bool writeLine(Connection& connection, const std::string& line,
                   const std::function<bool()>& precondition = nullptr);
    // Fills the line and writes it under the connection's write lock.
    bool writeRendered(Connection& connection, const LineTemplate& line, const LineTemplate::Context& context);
    // Writes a line; the connection's write lock is held.
    bool sendLocked(Connection& connection, const std::string& line);
    void schedule(Pending pending);
    void close(Connection& connection);
    void record(Received entry);
    // Keeps a line just sent when it is a message of a code some "latest" reads.
    void keepSent(const std::string& line);
    // Hands the params of the kept messages of the codes to `take`, newest first, until it takes one.
    bool newestSent(const std::vector<std::string>& codes,
                    const std::function<bool(rapidjson::Document& params)>& take) const;
    // The params of the newest kept message of one of the codes whose params hold the pattern.
    bool latestSent(const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                    rapidjson::Document& found) const;
    // The kept objects, within the params (or their member `in`) of the messages of the codes, that
    // hold the pattern's members, as one: each member as the newest of them gave it.
    bool sentObject(const std::vector<std::string>& codes, const rapidjson::Value& pattern, const std::string& in,
                    rapidjson::Document& found) const;
    // The context of lines caused by a login or a request with those params.
    LineTemplate::Context contextOf(const rapidjson::Value& params, const Scenario& scenario) const;
    void log(const std::string& text) const;
    void notifyChanged() const;
    std::shared_ptr<Connection> find(const Connection* connection) const;
    std::vector<std::shared_ptr<Connection>> openList() const;
    void reapFinished();
    std::shared_ptr<const Scenario> scenario() const;
    // The scenario clock now: its start plus the time since the server was made, or the time of day.
    long long clockMs(const Scenario& scenario) const;

    const std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
    mutable std::mutex mutex_;  // scenario, received log, taken values, connections, version
    mutable std::condition_variable changed_;
    mutable std::uint64_t version_ = 0;
    std::shared_ptr<const Scenario> scenario_;
    std::vector<Received> received_;
    std::set<std::string> takenOnce_;  // command code, "\n", the compact JSON of a "once_by" value
    std::set<std::string> receivedCodes_;  // the codes of known commands received in the run
    std::vector<std::shared_ptr<Connection>> connections_;
    std::size_t accepted_ = 0;
    int nextId_ = 1;
    std::string lastError_;

    mutable std::mutex schedulerMutex_;
    std::condition_variable schedulerWake_;
    std::multimap<std::chrono::steady_clock::time_point, std::shared_ptr<Pending>> pending_;
    std::size_t inFlight_ = 0;  // the push the scheduler is sending right now

    std::mutex lifeMutex_;  // start and stop
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<int> port_{0};
    std::atomic<long> logins_{0};  // logins handled since construction
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::thread acceptor_;
    std::thread scheduler_;

    mutable std::mutex sentMutex_;
    std::deque<std::pair<std::string, std::string>> sent_;  // code and compact params, oldest first

    LineLogger logger_;
    mutable std::mutex loggerMutex_;
};

}  // namespace host
