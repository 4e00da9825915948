/*
 * Runs a TCP server on the loopback address that reads JSON objects, one per line, and answers
 * them as a Scenario scripts. An acceptor thread gives each connection a reader thread, whose
 * lines go through handleLine() to handleLogin() or handleRequest() and come back through
 * sendLines(). Undelayed lines are written at once under the connection's write lock; delayed
 * lines, timers and delayed drops are queued by schedule() and carried out by one scheduler
 * thread. mutex_ guards the connection list and the log of received lines, and a version counter
 * under it wakes the waitFor calls. Code that already holds mutex_ must not call close(), record()
 * or notifyChanged(), as they lock it themselves.
 */
#include "ScriptedGameServer.h"

#include "Constants/SecretKeys.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace host {

namespace {

constexpr std::size_t kLoggedBytes = 2000;  // longer lines are shortened in the log
constexpr std::size_t kRecordedBytes = 200;  // start of an invalid line kept in the received log
constexpr std::size_t kLoggedWholeBytes = 1024u * 1024u;  // longer lines are logged by their size

// The limit counts the text kept, not the mark added after it: ten bytes with a limit of 5 become
// the first five and "...(10 bytes)".
std::string shorten(const std::string& line, std::size_t limit) {
    if (line.size() <= limit) return line;
    return line.substr(0, limit) + "...(" + std::to_string(line.size()) + " bytes)";
}

// Writes compact JSON. The writer escapes line breaks inside texts, so the result is one line and
// can be sent as it is, or joined to other text by a '\n' as handleRequest() does for its
// once-only keys.
std::string toText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Messages carry secrets both ways (a login's password, pin, signature and
// device identifiers, an account answer's pin and device lock): the log shows
// them masked, at any depth, by the client's own rule. A login's "user" is
// the device UID of a device login, and its answer names it again: a "user"
// that is a text is masked too (the account's "user" map is not, only its
// secrets). A text that holds a JSON object is shown by the same rule, so a
// secret a record in text carries is masked too. True when something was
// masked.
bool maskSecrets(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator, bool inDeviceInfo = false) {
    // Tells the caller one level up whether a JSON object held in a text has to be written back.
    bool masked = false;
    if (value.IsObject()) {
        for (auto& member : value.GetObject()) {
            const char* key = member.name.GetString();
            const auto length = member.name.GetStringLength();
            if (secret_keys::isSecret(key, length) || (inDeviceInfo && secret_keys::isDeviceIdentifier(key, length)) ||
                (member.name == "user" && member.value.IsString())) {
                member.value.SetString(secret_keys::kMasked, allocator);
                masked = true;
            } else {
                // The recursive call stands before the ||, so it runs even when an earlier member
                // was already masked; the other way round, the first hit would leave the later
                // members unvisited. The flag is worked out anew for each member, from that
                // member's own name.
                masked = maskSecrets(member.value, allocator, member.name == "device_info") || masked;
            }
        }
    } else if (value.IsArray()) {
        for (auto& item : value.GetArray()) masked = maskSecrets(item, allocator) || masked;
    } else if (value.IsString() && value.GetStringLength() > 1 && value.GetString()[0] == '{') {
        // The text is parsed into a document with its own allocator, so the masked form is copied
        // into the outer value's allocator before the inner document goes away.
        rapidjson::Document inner;
        inner.Parse(value.GetString(), value.GetStringLength());
        // The text is replaced only when something in it was masked; otherwise it keeps the
        // spacing and number forms it was sent with.
        if (!inner.HasParseError() && inner.IsObject() && maskSecrets(inner, inner.GetAllocator())) {
            const std::string shown = toText(inner);
            value.SetString(shown.c_str(), static_cast<rapidjson::SizeType>(shown.size()), allocator);
            masked = true;
        }
    }
    return masked;
}

}  // namespace

// Masks a parsed copy, so the line that is handled or sent keeps its values. An object comes back
// written anew: its spacing and escapes may differ from what went over the wire.
std::string ScriptedGameServer::loggableLine(const std::string& line) {
    // A line this long is shown by its size: masking it means reading and
    // writing all of it again, for a log that keeps its first 2,000 bytes.
    if (line.size() > kLoggedWholeBytes) return "(a line of " + std::to_string(line.size()) + " bytes)";
    rapidjson::Document doc;
    doc.Parse(line.c_str(), line.size());
    if (doc.HasParseError() || !doc.IsObject()) return line;
    maskSecrets(doc, doc.GetAllocator());
    return toText(doc);
}

namespace {

// Reads an optional string member; false when it is present with another type.
bool optionalString(const rapidjson::Value& object, const char* key, std::string& out) {
    // A missing member counts as success and leaves `out` untouched. Callers that need the member
    // must test HasMember() as well, as handleLine() does for "type" and "cmd".
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return true;
    if (!it->value.IsString()) return false;
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// Stands in for missing "params". It is static because handlers keep a reference to it and the
// template context a pointer; it is built once and then only read, so the reader threads can share
// it.
const rapidjson::Value& emptyObject() {
    static const rapidjson::Value empty(rapidjson::kObjectType);
    return empty;
}

}  // namespace

// One client. The server's list owns it, and whoever works with it for a while holds a shared_ptr
// too; its own reader gets a plain pointer. The reader must be joined before the last owner lets
// go, since destroying a joinable std::thread ends the process.
struct ScriptedGameServer::Connection {
    Connection(int id_, int fd_) : id(id_), fd(fd_) {}
    ~Connection() {
        if (fd >= 0) ::close(fd);
    }
    const int id;
    const int fd;  // closed only when the connection is destroyed, after its reader was joined
    std::thread reader;
    // Held for a whole line, so that lines from the reader, the scheduler and a pushing caller do
    // not mix. Where both are needed it is taken before stateMutex, and new code must keep that
    // order.
    std::mutex writeMutex;
    // Goes from true to false once, in close(). The descriptor is still valid afterwards, but
    // nothing more is written to it.
    std::atomic<bool> open{true};
    std::atomic<bool> finished{false};  // the reader has returned

    std::mutex stateMutex;  // the fields below
    std::string user;
    std::string zone;
    std::uint64_t session = 0;  // moves on with every login and logout; ends the timers of the last
};

// One entry of the scheduler's queue: a line to push, a repeating timer or a delayed drop. The
// line is already rendered, so it shows the state at scheduling time, and a timer repeats the same
// text.
struct ScriptedGameServer::Pending {
    // Weak, so that a push due in an hour does not keep a finished connection and its descriptor
    // alive.
    std::weak_ptr<Connection> connection;
    std::string line;
    bool sessionBound = false;
    // Compared with the connection's session at the due time when sessionBound is set; a login or
    // logout in between makes them differ, and the entry is dropped.
    std::uint64_t session = 0;
    long everyMs = 0;    // timers only
    long remaining = 1;  // pushes still to send, this one included
    bool drop = false;   // closes the connection instead of sending a line
    std::chrono::steady_clock::time_point due;
};

ScriptedGameServer::ScriptedGameServer(Scenario scenario)
    : scenario_(std::make_shared<const Scenario>(std::move(scenario))) {}

ScriptedGameServer::~ScriptedGameServer() { stop(); }

// Replaces the pointer, not the scenario behind it: a handler at work keeps the old one alive
// through its own shared_ptr and finishes its line by it. Queued pushes stay as they were
// rendered, and the commands and once-only values already taken are not forgotten.
void ScriptedGameServer::setScenario(Scenario scenario) {
    auto next = std::make_shared<const Scenario>(std::move(scenario));
    std::lock_guard<std::mutex> lock(mutex_);
    scenario_ = std::move(next);
}

void ScriptedGameServer::setLogger(LineLogger logger) {
    std::lock_guard<std::mutex> lock(loggerMutex_);
    logger_ = std::move(logger);
}

std::shared_ptr<const Scenario> ScriptedGameServer::scenario() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scenario_;
}

// Returns false with the reason in lastError() when nothing was started. Port 0 lets the system
// choose a free port, which port() then tells. Neither start() nor stop() clears the received
// lines, the login count, the once-only values or the kept messages: they carry over a restart of
// the same object.
bool ScriptedGameServer::start(int port) {
    std::lock_guard<std::mutex> life(lifeMutex_);
    auto fail = [this](const std::string& why) {
        std::lock_guard<std::mutex> lock(mutex_);
        lastError_ = why;
        return false;
    };
    if (running_) return fail("already running");
    if (port < 0 || port > 65535) return fail("port out of range: " + std::to_string(port));

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(std::string("socket: ") + std::strerror(errno));
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        // The text is built before the socket is closed, because close() may itself change errno.
        const std::string why = std::string("cannot listen on 127.0.0.1:") + std::to_string(port) + ": " +
                                std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    // Read back because a request for port 0 gets its real number only at bind().
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);

    // Lets stop() end the polls, which have no time-out of their own. Non-blocking, so that the
    // write to it cannot hang.
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(fd);
        return fail(std::string("pipe: ") + std::strerror(errno));
    }
    // The descriptors and both flags are set before the threads start: each loop tests stopping_
    // first and would return at once if it were still true from an earlier stop().
    listenFd_ = fd;
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    port_ = ntohs(address.sin_port);
    stopping_ = false;
    running_ = true;
    acceptor_ = std::thread([this] { acceptLoop(); });
    scheduler_ = std::thread([this] { schedulerLoop(); });
    log("listening on 127.0.0.1:" + std::to_string(port_));
    return true;
}

// Does nothing when the server is not running. The order matters: wake every thread, join those
// that create work, then free what they used. It must not be called from a logger, which may run
// on one of the threads joined here.
void ScriptedGameServer::stop() {
    std::lock_guard<std::mutex> life(lifeMutex_);
    if (!running_) return;
    stopping_ = true;
    // The wake pipe stays readable from now on, so every poll in every thread returns.
    const char byte = 1;
    while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
    }
    {
        // The scheduler tests stopping_ with this lock held, so the notify comes either before its
        // test or once it is waiting; without the lock it could fall between the two and be lost.
        std::lock_guard<std::mutex> lock(schedulerMutex_);
        schedulerWake_.notify_all();
    }
    // Shutting the sockets down also ends any send blocked on a client that does not read.
    for (auto& connection : openList()) close(*connection);

    // The acceptor goes first: only it adds connections, so after this join the list cannot grow.
    if (acceptor_.joinable()) acceptor_.join();
    if (scheduler_.joinable()) scheduler_.join();
    std::vector<std::shared_ptr<Connection>> all;
    {
        // Taken out of the list so that the readers are joined without mutex_, which they need for
        // their last record() or notifyChanged(). From here on find() returns null, and a handler
        // still at work sends nothing more through it.
        std::lock_guard<std::mutex> lock(mutex_);
        all.swap(connections_);
    }
    for (auto& connection : all) {
        // Closes what the acceptor added after the first round of closing; for the others it has
        // no effect.
        close(*connection);
        if (connection->reader.joinable()) connection->reader.join();
    }
    all.clear();
    {
        // The scheduler and the readers have ended by now, and schedule() refuses new entries
        // while stopping_ is set, so the queue stays empty.
        std::lock_guard<std::mutex> lock(schedulerMutex_);
        pending_.clear();
    }
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    // Reset only after the acceptor, which polls these descriptors, and the readers, which poll
    // the wake pipe, have been joined.
    listenFd_ = wakeRead_ = wakeWrite_ = -1;
    running_ = false;
    log("stopped");
    notifyChanged();
}

bool ScriptedGameServer::running() const { return running_; }
int ScriptedGameServer::port() const { return port_; }

std::string ScriptedGameServer::lastError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastError_;
}

std::vector<ScriptedGameServer::Received> ScriptedGameServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

std::vector<ScriptedGameServer::Received> ScriptedGameServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Received> out;
    for (const auto& entry : received_) {
        if (entry.kind == Received::Kind::Request) out.push_back(entry);
    }
    return out;
}

std::size_t ScriptedGameServer::acceptedConnections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return accepted_;
}

std::size_t ScriptedGameServer::openConnections() const { return openList().size(); }

// Counts the entry the scheduler has taken off the queue but not finished with. Otherwise a caller
// waiting for 0 could go on while the last push was still being written.
std::size_t ScriptedGameServer::pendingPushes() const {
    std::lock_guard<std::mutex> lock(schedulerMutex_);
    return pending_.size() + inFlight_;
}

// The condition runs without mutex_, because conditions call received() and the like, which lock
// it. The version is read before the condition: if it is 7, the condition fails and a record()
// makes it 8 meanwhile, the wait returns at once and the condition is tried again. At the deadline
// it is tried one last time, so a time-out of 0 still tests it.
bool ScriptedGameServer::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const std::uint64_t seen = version_;
        lock.unlock();
        if (condition()) return true;
        lock.lock();
        // Every change of state moves the version on; wake on it or on the deadline.
        if (!changed_.wait_until(lock, deadline, [&] { return version_ != seen; })) {
            lock.unlock();
            return condition();
        }
    }
}

// Counts all requests since the server object was made, unknown commands included: to wait for two
// more after three, ask for 5.
bool ScriptedGameServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return requests().size() >= count; }, timeout);
}

// Counts logins whose fields had the right types, whether the scenario accepts or refuses them; a
// malformed one is recorded as another kind.
bool ScriptedGameServer::waitForLogins(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(
        [&] {
            std::size_t n = 0;
            for (const auto& entry : received()) n += entry.kind == Received::Kind::Login ? 1 : 0;
            return n >= count;
        },
        timeout);
}

bool ScriptedGameServer::waitForConnections(std::size_t accepted, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return acceptedConnections() >= accepted; }, timeout);
}

// Sends to every open connection, logged in or not, and returns how many took the line. With cmd
// "x" and params {"n":1} the line is {"type":"message","message":{"cmd":"x","params":{"n":1}}}.
// Params that are not a JSON object give 0, as does having no open connection.
std::size_t ScriptedGameServer::pushMessage(const std::string& cmd, const std::string& paramsJson) {
    rapidjson::Document params;
    params.Parse(paramsJson.data(), paramsJson.size());
    if (params.HasParseError() || !params.IsObject()) return 0;
    rapidjson::Document line;
    line.SetObject();
    auto& a = line.GetAllocator();
    rapidjson::Value message(rapidjson::kObjectType);
    message.AddMember("cmd", rapidjson::Value(cmd.data(), static_cast<rapidjson::SizeType>(cmd.size()), a), a);
    // A deep copy: the parsed params belong to another document's allocator, and one document must
    // not hold values of another.
    message.AddMember("params", rapidjson::Value(params, a), a);
    line.AddMember("type", "message", a);
    line.AddMember("message", message, a);
    return pushLine(toText(line));
}

std::size_t ScriptedGameServer::pushEvent(const std::string& name, const std::string& argsJson) {
    rapidjson::Document args;
    args.Parse(argsJson.data(), argsJson.size());
    if (args.HasParseError() || !args.IsObject()) return 0;
    rapidjson::Document line;
    line.SetObject();
    auto& a = line.GetAllocator();
    line.AddMember("type", "event", a);
    line.AddMember("name", rapidjson::Value(name.data(), static_cast<rapidjson::SizeType>(name.size()), a), a);
    line.AddMember("args", rapidjson::Value(args, a), a);
    return pushLine(toText(line));
}

// A line break inside would reach the client as two lines, so such a text is refused. The sends go
// over a copy of the list, without mutex_: one may block until the send time-out, and a failed one
// calls close(), which needs that lock.
std::size_t ScriptedGameServer::pushLine(const std::string& line) {
    if (line.find('\n') != std::string::npos) return 0;
    std::size_t reached = 0;
    for (auto& connection : openList()) reached += writeLine(*connection, line) ? 1 : 0;
    return reached;
}

void ScriptedGameServer::dropConnections() {
    for (auto& connection : openList()) {
        log("#" + std::to_string(connection->id) + " dropped");
        close(*connection);
    }
}

// Takes effect once, however many threads call it. The shutdown wakes a reader waiting in poll(),
// whose recv() then gives 0, and a send blocked on the same socket. The descriptor itself is
// closed by the Connection's destructor.
void ScriptedGameServer::close(Connection& connection) {
    // Shut down, not closed: the descriptor stays valid until nobody can use it any more.
    if (connection.open.exchange(false)) {
        ::shutdown(connection.fd, SHUT_RDWR);
        notifyChanged();
    }
}

std::vector<std::shared_ptr<ScriptedGameServer::Connection>> ScriptedGameServer::openList() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::shared_ptr<Connection>> out;
    for (const auto& connection : connections_) {
        if (connection->open) out.push_back(connection);
    }
    return out;
}

// Turns the plain pointer a reader works with into a shared owner, which sendLines() needs. While
// the reader runs its connection stays in the list until stop() takes the list away, so null means
// the server is stopping.
std::shared_ptr<ScriptedGameServer::Connection> ScriptedGameServer::find(const Connection* connection) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& c : connections_) {
        if (c.get() == connection) return c;
    }
    return nullptr;
}

// Called by the acceptor before it takes in another client, so closed connections keep their
// descriptors until the next accept or stop(). The joins are done without mutex_: a reader sets
// `finished` before its last notifyChanged(), which needs the lock, so joining under it could
// deadlock.
void ScriptedGameServer::reapFinished() {
    std::vector<std::shared_ptr<Connection>> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = connections_.begin(); it != connections_.end();) {
            if ((*it)->finished) {
                done.push_back(*it);
                it = connections_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& connection : done) {
        if (connection->reader.joinable()) connection->reader.join();
    }
}

// The version changes under the lock waitUntil() sleeps with, so a waiter sees the new number or
// is already waiting for the notify.
void ScriptedGameServer::notifyChanged() const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++version_;
    }
    changed_.notify_all();
}

// The entry and the new version appear under one lock: a waiter that sees the version move also
// finds the entry.
void ScriptedGameServer::record(Received entry) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(std::move(entry));
        ++version_;
    }
    changed_.notify_all();
}

// The logger runs with loggerMutex_ held, so its calls come one at a time, from whichever thread
// has something to say. It must not call setLogger() or anything that logs, because the mutex
// cannot be locked twice by one thread.
void ScriptedGameServer::log(const std::string& text) const {
    std::lock_guard<std::mutex> lock(loggerMutex_);
    if (logger_) logger_(text);
}

void ScriptedGameServer::acceptLoop() {
    while (!stopping_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            log(std::string("poll failed: ") + std::strerror(errno));
            return;
        }
        if (stopping_ || (fds[1].revents & POLLIN)) return;
        if (!(fds[0].revents & POLLIN)) continue;

        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0) continue;  // the peer gave up already, or a transient error
        reapFinished();
        // The limit concerns open connections; closed ones still waiting to be reaped do not
        // count.
        if (openConnections() >= kMaxConnections) {
            log("too many connections; closing a new one");
            ::close(fd);
            continue;
        }
        // Sends small lines at once instead of holding them back to be joined with later ones.
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Split into seconds and microseconds: 2500 ms would become 2 s and 500 * 1000 = 500000
        // us. It bounds how long a client that does not read can block a sending thread.
        timeval timeout{kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

        std::shared_ptr<Connection> connection;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            connection = std::make_shared<Connection>(nextId_++, fd);
            connections_.push_back(connection);
            ++accepted_;
            ++version_;
            // Started under the lock so that stop() always finds the thread to join.
            Connection* raw = connection.get();
            // The reader gets a plain pointer, which stays valid because reapFinished() and stop()
            // both join it before they release the connection.
            connection->reader = std::thread([this, raw] { readLoop(raw); });
        }
        changed_.notify_all();
    }
}

void ScriptedGameServer::readLoop(Connection* raw) {
    const std::string tag = "#" + std::to_string(raw->id);
    // An exception that left a thread's function would end the whole process; caught here, it ends
    // this connection alone.
    try {
        log(tag + " connected");
        if (auto self = find(raw)) {
            // No login or request exists yet, so the connect lines have the clock to fill in, but
            // no parameters, user or sent messages.
            LineTemplate::Context context;
            auto current = scenario();
            context.clockMs = clockMs(*current);
            sendLines(self, current->onConnect(), context, false);
        }

        std::string buffer;
        // Spares searching the same bytes again. After "ab" it is 2; when "c\nd" follows, the
        // search starts at 2, finds the break at 3 and handles "abc". Then "abc\n" is erased, "d"
        // stays and `scanned` becomes 1.
        std::size_t scanned = 0;  // bytes of the buffer known to hold no line break
        char chunk[Scenario::kMaxReadBytes];
        while (!stopping_ && raw->open) {
            // Asked for on each pass, so a new scenario's pace also applies to connections already
            // open. It is copied because the scenario returned here may be released at the end of
            // the statement.
            const Scenario::Reading reading = scenario()->reading();
            if (reading.delayMs > 0) {
                // A slow reader: stopping ends the wait at once.
                pollfd wake{wakeRead_, POLLIN, 0};
                // The wake pipe serves as a sleep that can be interrupted: 0 means the delay has
                // passed, more than 0 that the server is stopping.
                if (::poll(&wake, 1, static_cast<int>(reading.delayMs)) > 0 || stopping_) break;
                if (!raw->open) break;
            }
            pollfd fds[2] = {{raw->fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
            const int ready = ::poll(fds, 2, -1);
            if (ready < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (stopping_ || (fds[1].revents & POLLIN)) break;
            const ssize_t n = ::recv(raw->fd, chunk, static_cast<std::size_t>(reading.bytes), 0);
            if (n == 0) break;  // the client closed, or the connection was shut down
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                break;
            }
            buffer.append(chunk, static_cast<std::size_t>(n));
            std::size_t start = 0;
            bool tooLong = false;
            for (;;) {
                const std::size_t end = buffer.find('\n', scanned);
                if (end == std::string::npos) break;
                // A line of exactly kMaxLineBytes is still accepted. Lines before the long one in
                // the same read have been handled by then.
                if (end - start > kMaxLineBytes) {
                    tooLong = true;
                    break;
                }
                handleLine(*raw, buffer.substr(start, end - start));
                start = end + 1;
                scanned = start;
                // The line may have led to a scripted drop; what the client sent after it is then
                // left unhandled.
                if (!raw->open) break;
            }
            if (!raw->open) break;
            // Erased once per read rather than once per line, so that many short lines do not each
            // move the rest of the buffer.
            buffer.erase(0, start);
            scanned = buffer.size();
            // The second test catches a line whose end has not arrived: without it, a client that
            // sends no line break would make the buffer grow without bound.
            if (tooLong || buffer.size() > kMaxLineBytes) {
                Received entry;
                entry.connection = raw->id;
                entry.text = "line over " + std::to_string(kMaxLineBytes) + " bytes";
                record(std::move(entry));
                log(tag + " line over " + std::to_string(kMaxLineBytes) + " bytes; closing the connection");
                // Emptied so that the check after the loop does not also report a connection
                // closed in the middle of a line.
                buffer.clear();
                break;
            }
        }
        if (!buffer.empty() && raw->open && !stopping_) log(tag + " closed in the middle of a line");
    } catch (const std::exception& e) {
        log(tag + " error: " + e.what());
    }
    close(*raw);
    log(tag + " closed");
    raw->finished = true;
    notifyChanged();
}

// Takes one line without its '\n'. A trailing '\r' is removed, so clients that end lines with
// "\r\n" work too, and an empty line is passed over without being logged or recorded. A line that
// cannot be understood is recorded and ignored; the connection stays open.
void ScriptedGameServer::handleLine(Connection& connection, const std::string& text) {
    const std::string tag = "#" + std::to_string(connection.id);
    std::string line = text;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
    log("<- " + tag + " " + shorten(loggableLine(line), kLoggedBytes));

    auto invalid = [&](const std::string& why) {
        Received entry;
        entry.connection = connection.id;
        entry.text = why + ": " + shorten(line, kRecordedBytes);
        record(std::move(entry));
        log(tag + " ignored: " + why);
    };

    rapidjson::Document doc;
    doc.Parse(line.data(), line.size());
    if (doc.HasParseError() || !doc.IsObject()) return invalid("not a JSON object");
    std::string type;
    if (!doc.HasMember("type") || !optionalString(doc, "type", type)) return invalid("no \"type\" text");

    if (type == "login") return handleLogin(connection, doc);
    if (type == "logout") {
        Received entry;
        entry.kind = Received::Kind::Logout;
        entry.connection = connection.id;
        record(std::move(entry));
        // The session moves on under the write lock: no timed push of it can follow "logout_ok".
        writeLine(connection, "{\"type\":\"logout_ok\"}", [&connection] {
            std::lock_guard<std::mutex> lock(connection.stateMutex);
            ++connection.session;
            return true;
        });
        return;
    }
    if (type == "request") {
        std::string cmd;
        if (!doc.HasMember("cmd") || !optionalString(doc, "cmd", cmd)) return invalid("request without a \"cmd\" text");
        auto params = doc.FindMember("params");
        if (params != doc.MemberEnd() && !params->value.IsObject()) return invalid("\"params\" is not an object");
        return handleRequest(connection, cmd, params == doc.MemberEnd() ? emptyObject() : params->value);
    }
    invalid("unknown type \"" + shorten(type, 100) + "\"");
}

// Starts a new session, sends the chosen login's lines, then applies its drop and starts the
// timers. A field of the wrong type ends it before any of that: the line is recorded, gets no
// answer and leaves the current session as it was.
void ScriptedGameServer::handleLogin(Connection& connection, const rapidjson::Value& line) {
    Received entry;
    entry.kind = Received::Kind::Login;
    entry.connection = connection.id;
    auto paramsIt = line.FindMember("params");
    const bool paramsOk = paramsIt == line.MemberEnd() || paramsIt->value.IsObject();
    if (!optionalString(line, "user", entry.user) || !optionalString(line, "password", entry.password) ||
        !optionalString(line, "zone", entry.zone) || !paramsOk) {
        Received bad;
        bad.connection = connection.id;
        bad.text = "login with a field of the wrong type";
        record(std::move(bad));
        log("#" + std::to_string(connection.id) + " ignored: login with a field of the wrong type");
        return;
    }
    const rapidjson::Value& params = paramsIt == line.MemberEnd() ? emptyObject() : paramsIt->value;
    entry.params = toText(params);

    LineTemplate::Context context = contextOf(params, *scenario());
    context.user = entry.user;
    context.zone = entry.zone;
    std::uint64_t session = 0;
    {
        std::lock_guard<std::mutex> lock(connection.stateMutex);
        connection.user = entry.user;
        connection.zone = entry.zone;
        // Moved on before anything is sent, so session-bound pushes of an earlier login on this
        // connection end here, even if the new login is refused.
        session = ++connection.session;
    }
    // Recorded before the answer goes out: whoever has seen the answer also finds the login in
    // received(). The entry is moved away here, so the context and the connection were filled from
    // it first.
    record(std::move(entry));

    auto self = find(&connection);
    if (!self) return;
    auto current = scenario();
    // The login's parameters, and the commands the run has received, may pick one of the scenario's login cases.
    const Scenario::Login* chosen = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The result points into the scenario, which `current` keeps alive to the end of the
        // function even if setScenario() replaces it. The lock is for receivedCodes_, which other
        // readers change.
        chosen = &current->loginFor(params, receivedCodes_);
    }
    const Scenario::Login& answer = *chosen;
    sendLines(self, answer.reply, context, true);
    const long login = ++logins_;
    const Scenario::LoginDrop& drop = answer.drop;
    // Logins are counted over all connections, refused ones too. With drop.logins 2, logins 1 and
    // 2 are dropped and the third stays connected.
    if (drop.enabled && (drop.logins == 0 || login <= drop.logins)) {
        if (drop.afterMs == 0) {
            log("#" + std::to_string(connection.id) + " dropped after login, as scripted");
            close(connection);
            return;
        }
        Pending pending;
        pending.connection = self;
        pending.drop = true;
        // Tied to the session, so a logout or another login before the due time cancels the drop.
        // Until then the timers started below run as usual.
        pending.sessionBound = true;
        pending.session = session;
        pending.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(drop.afterMs);
        schedule(std::move(pending));
    }
    if (!answer.ok) return;
    const auto now = std::chrono::steady_clock::now();
    for (const auto& timer : current->timers()) {
        Pending pending;
        pending.connection = self;
        pending.line = timer.line.render(context);
        // A timer that reads what was sent and found nothing sends nothing.
        if (pending.line.empty() && timer.line.kind() == LineTemplate::Kind::Message) continue;
        pending.sessionBound = true;
        pending.session = session;
        pending.everyMs = timer.everyMs;
        pending.remaining = timer.count;
        // The first push comes one full period after the login: a period of 1000 ms and a count of
        // 3 push at 1000, 2000 and 3000 ms.
        pending.due = now + std::chrono::milliseconds(timer.everyMs);
        schedule(std::move(pending));
    }
}

// Works out whether the request is a repeat, notes its code, records it, then sends the answer. A
// command the scenario does not know is recorded as unknown and gets no answer; its code is not
// added to those that "after" conditions look at.
void ScriptedGameServer::handleRequest(Connection& connection, const std::string& cmd, const rapidjson::Value& params) {
    const std::string tag = "#" + std::to_string(connection.id);
    auto current = scenario();
    const Scenario::Command* command = current->command(cmd);

    // A value of the command's once-only parameter that an earlier request of
    // this run already took is answered as a repeat.
    bool repeated = false;
    if (command != nullptr && !command->onceBy.empty()) {
        auto value = params.FindMember(command->onceBy.c_str());
        // A missing or null parameter takes no value, so such requests are not treated as repeats.
        if (value != params.MemberEnd() && !value->value.IsNull()) {
            // The key is the code, a line break and the value as JSON: code "buy" with the number
            // 7 gives "buy", '\n', "7", while the text "7" keeps its quotes and is a different
            // value. The JSON holds no raw line break, so two different pairs cannot give the same
            // key.
            std::string taken = cmd;
            taken += '\n';
            taken += toText(value->value);
            // Looked up and inserted under one lock: of two connections sending the same value at
            // once, one takes it and the other gets the repeat. When the set is full, new values
            // are no longer remembered and get the normal answer.
            std::lock_guard<std::mutex> lock(mutex_);
            if (takenOnce_.count(taken) > 0) {
                repeated = true;
            } else if (takenOnce_.size() < kMaxTakenOnce) {
                takenOnce_.insert(std::move(taken));
            }
        }
    }

    // A later login or request may be answered by what the run has been asked before.
    std::set<std::string> before;
    if (command != nullptr) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied before this code is added, so a case whose "after" names the command itself
        // matches from its second request on, not the first. The copy is made only for commands
        // that have cases.
        if (!command->cases.empty()) before = receivedCodes_;
        receivedCodes_.insert(cmd);
    }

    Received entry;
    entry.kind = Received::Kind::Request;
    entry.connection = connection.id;
    entry.cmd = cmd;
    entry.params = toText(params);
    entry.known = command != nullptr;
    entry.repeated = repeated;
    record(std::move(entry));

    if (command == nullptr) {
        log(tag + " unknown command \"" + shorten(cmd, 100) + "\": no answer");
        return;
    }
    LineTemplate::Context context = contextOf(params, *current);
    {
        std::lock_guard<std::mutex> lock(connection.stateMutex);
        context.user = connection.user;
        context.zone = connection.zone;
    }
    // The value itself stays out of the log: the parameter may be anything.
    if (repeated) log(tag + " \"" + cmd + "\" repeats a \"" + command->onceBy + "\" already taken");
    // A repeat goes before the cases: they are not tried for a value already taken.
    const Scenario::Answer& answer = repeated ? command->repeated : command->answerTo(&params, before);
    if (answer.reply.empty()) log(tag + " \"" + cmd + "\" gets no answer");
    // Not bound to the session: a delayed line of this answer is still sent after a logout or a
    // new login, as long as the connection is open.
    if (auto self = find(&connection)) sendLines(self, answer.reply, context, false);
    // Undelayed lines have been written by now; delayed ones remain queued and are discarded when
    // due, because the connection is closed.
    if (answer.drop) {
        log(tag + " dropped after \"" + cmd + "\", as scripted");
        close(connection);
    }
}

// With a scripted start the clock runs on from it by the time elapsed since made_: a start of 5000
// read 1200 ms later gives 6200. The steady clock measures that, so a change of the system's time
// does not move it.
long long ScriptedGameServer::clockMs(const Scenario& scenario) const {
    if (scenario.clockStartMs() < 0) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    return scenario.clockStartMs() +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - made_).count();
}

// The context points to `params` and its callbacks hold `this`, so it must be used up while the
// request's document lives; delayed lines are rendered before they are queued for that reason. The
// callbacks lock sentMutex_, so no line may be rendered with that lock held. User and zone are
// left to the caller.
LineTemplate::Context ScriptedGameServer::contextOf(const rapidjson::Value& params, const Scenario& scenario) const {
    LineTemplate::Context context;
    context.params = &params;
    context.clockMs = clockMs(scenario);
    context.latest = [this](const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                            rapidjson::Document& found) { return latestSent(codes, pattern, found); };
    context.sentObject = [this](const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                                const std::string& in, rapidjson::Document& found) {
        return sentObject(codes, pattern, in, found);
    };
    return context;
}

// Keeps the params of a sent message if its code is one the current scenario looks back at. Other
// lines are passed over, and a message sent before a scenario asked for its code cannot be found
// later.
void ScriptedGameServer::keepSent(const std::string& line) {
    const std::shared_ptr<const Scenario> current = scenario();
    const std::set<std::string>& codes = current->latestCodes();
    if (codes.empty()) return;
    rapidjson::Document doc;
    doc.Parse(line.data(), line.size());
    // A text that does not parse leaves the document null, so this test covers parse errors as
    // well.
    if (!doc.IsObject()) return;
    auto message = doc.FindMember("message");
    if (message == doc.MemberEnd() || !message->value.IsObject()) return;
    auto cmd = message->value.FindMember("cmd");
    auto params = message->value.FindMember("params");
    if (cmd == message->value.MemberEnd() || !cmd->value.IsString() || params == message->value.MemberEnd() ||
        !params->value.IsObject()) {
        return;
    }
    std::string code(cmd->value.GetString(), cmd->value.GetStringLength());
    if (codes.count(code) == 0) return;
    std::lock_guard<std::mutex> lock(sentMutex_);
    // The oldest message makes room, so a look back reaches at most kMaxSentKept messages, counted
    // over all connections.
    if (sent_.size() >= kMaxSentKept) sent_.pop_front();
    sent_.emplace_back(std::move(code), toText(params->value));
}

// Offers the kept messages with one of the codes to `take`, newest first, until it returns true;
// false means none was taken. Each is parsed anew, so `take` may change or swap away the document.
// It runs with sentMutex_ held and must not send a line or look up sent messages itself.
bool ScriptedGameServer::newestSent(const std::vector<std::string>& codes,
                                    const std::function<bool(rapidjson::Document& params)>& take) const {
    std::lock_guard<std::mutex> lock(sentMutex_);
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
        bool wanted = false;
        for (const std::string& code : codes) wanted = wanted || code == it->first;
        if (!wanted) continue;
        rapidjson::Document params;
        params.Parse(it->second.data(), it->second.size());
        if (take(params)) return true;
    }
    return false;
}

bool ScriptedGameServer::latestSent(const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                                    rapidjson::Document& found) const {
    return newestSent(codes, [&](rapidjson::Document& params) {
        if (!Scenario::matches(pattern, params)) return false;
        // Swaps the whole document, allocator included, so the values stay valid after the
        // callback's document is gone. Without a match `found` is left untouched.
        found.Swap(params);
        return true;
    });
}

namespace {

// The first object at or under `value` (depth first, array elements too) that holds the pattern's members.
const rapidjson::Value* objectHolding(const rapidjson::Value& value, const rapidjson::Value& pattern) {
    if (value.IsObject()) {
        // An object is tested before its members, so the outermost match wins over one nested
        // inside it.
        if (Scenario::matches(pattern, value)) return &value;
        for (const auto& member : value.GetObject()) {
            if (const rapidjson::Value* found = objectHolding(member.value, pattern)) return found;
        }
    } else if (value.IsArray()) {
        for (const auto& element : value.GetArray()) {
            if (const rapidjson::Value* found = objectHolding(element, pattern)) return found;
        }
    }
    return nullptr;
}

}  // namespace

// Puts together what the kept messages told about one object. If the newest has {"id":1,"hp":5}
// and an older one {"id":1,"hp":9,"name":"a"}, the pattern {"id":1} gives id 1, hp 5 and name "a".
// A non-empty `in` limits the search to that member of the params.
bool ScriptedGameServer::sentObject(const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                                    const std::string& in, rapidjson::Document& found) const {
    // Newest first: a member an older message gave too is already there. An answer that told only
    // some members (a help mark) leaves the others as the messages before it gave them.
    found.SetObject();
    bool any = false;
    newestSent(codes, [&](rapidjson::Document& params) {
        const rapidjson::Value* within = &params;
        if (!in.empty()) {
            if (!params.IsObject()) return false;
            auto member = params.FindMember(in.c_str());
            if (member == params.MemberEnd()) return false;
            within = &member->value;
        }
        const rapidjson::Value* object = objectHolding(*within, pattern);
        if (object == nullptr) return false;
        any = true;
        for (const auto& member : object->GetObject()) {
            if (found.HasMember(member.name)) continue;
            // Name and value are copied into the result's allocator, because the message's
            // document is destroyed after the callback.
            found.AddMember(rapidjson::Value(member.name, found.GetAllocator()),
                            rapidjson::Value(member.value, found.GetAllocator()), found.GetAllocator());
        }
        // False even after a match, so that the older messages are visited too and can fill in
        // missing members.
        return false;
    });
    return any;
}

// Delays count from one common moment and do not add up: an item of 300 ms followed by one of 500
// ms go out at 300 and 500, not 800. A delayed line is rendered now and later sent as it is. With
// sessionBound set, it is sent only if the session read here is still the current one.
void ScriptedGameServer::sendLines(const std::shared_ptr<Connection>& connection,
                                   const std::vector<LineTemplate>& lines, const LineTemplate::Context& context,
                                   bool sessionBound) {
    std::uint64_t session = 0;
    {
        std::lock_guard<std::mutex> lock(connection->stateMutex);
        session = connection->session;
    }
    const auto now = std::chrono::steady_clock::now();
    for (const auto& line : lines) {
        if (line.delayMs() == 0) {
            // A line that does not read sent messages can be rendered before the write lock is
            // taken; one that does must be rendered under it.
            if (line.latestCodes().empty()) {
                writeLine(*connection, line.render(context));
            } else {
                writeRendered(*connection, line, context);
            }
            continue;
        }
        Pending pending;
        pending.connection = connection;
        pending.line = line.render(context);
        if (pending.line.empty() && line.kind() == LineTemplate::Kind::Message) {
            log("#" + std::to_string(connection->id) + " a line that reads what was sent found nothing: not sent");
            continue;
        }
        pending.sessionBound = sessionBound;
        pending.session = session;
        pending.due = now + std::chrono::milliseconds(line.delayMs());
        schedule(std::move(pending));
    }
}

// The precondition runs under the write lock, so no other line can go out between its answer and
// the send. False means the connection is closed, the precondition refused or the send failed; a
// timer ends on any of these.
bool ScriptedGameServer::writeLine(Connection& connection, const std::string& line,
                                   const std::function<bool()>& precondition) {
    std::lock_guard<std::mutex> lock(connection.writeMutex);
    if (!connection.open) return false;
    if (precondition && !precondition()) return false;
    return sendLocked(connection, line);
}

bool ScriptedGameServer::writeRendered(Connection& connection, const LineTemplate& line,
                                       const LineTemplate::Context& context) {
    // Filled under the connection's write lock: a line that tells what was sent last goes out
    // before any push that it did not see.
    std::lock_guard<std::mutex> lock(connection.writeMutex);
    if (!connection.open) return false;
    const std::string text = line.render(context);
    if (text.empty()) {
        log("#" + std::to_string(connection.id) + " a line that reads what was sent found nothing: not sent");
        // Having nothing to send is not a failure of the connection, so it does not return false.
        return true;
    }
    return sendLocked(connection, text);
}

// The caller must hold the connection's writeMutex. A send may take part of the data, say 5 of 12
// bytes, so the loop goes on from there. After a failure the client may have half a line, and
// another line would run into it, which is why the connection is closed.
bool ScriptedGameServer::sendLocked(Connection& connection, const std::string& line) {
    // Kept before it goes out: a client that has read it may ask, on another
    // connection, for what was sent last before this send returns.
    keepSent(line);
    const std::string data = line + "\n";
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE,
        // which would by default end the process.
        const ssize_t n = ::send(connection.fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A broken socket, or a client that took nothing for the send time-out.
            log("#" + std::to_string(connection.id) + " send failed: " + std::strerror(errno));
            close(connection);
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    log("-> #" + std::to_string(connection.id) + " " + shorten(loggableLine(line), kLoggedBytes));
    return true;
}

void ScriptedGameServer::schedule(Pending pending) {
    {
        std::lock_guard<std::mutex> lock(schedulerMutex_);
        // Tested under the lock with which stop() empties the queue, so no entry can slip in after
        // that.
        if (stopping_) return;
        if (pending_.size() >= kMaxPending) {
            log("too many pending pushes; one dropped");
            return;
        }
        // Copied first: the entry is moved from in the same call that uses the time as its key,
        // and the order in which arguments are evaluated is not fixed.
        const auto due = pending.due;
        pending_.emplace(due, std::make_shared<Pending>(std::move(pending)));
        schedulerWake_.notify_all();
    }
    notifyChanged();
}

// Carries out the entries in order of their due time. The lock is held except while an entry is
// carried out and while waiters are notified: a send may block until its time-out, and readers
// must still be able to schedule.
void ScriptedGameServer::schedulerLoop() {
    std::unique_lock<std::mutex> lock(schedulerMutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            schedulerWake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
            continue;
        }
        const auto due = pending_.begin()->first;
        if (std::chrono::steady_clock::now() < due) {
            // Also returns when schedule() adds an entry, which may be due sooner; the loop then
            // looks at the front of the queue again.
            schedulerWake_.wait_until(lock, due);
            continue;
        }
        std::shared_ptr<Pending> next = pending_.begin()->second;
        pending_.erase(pending_.begin());
        // Set before the lock is released, so pendingPushes() does not miss the entry between the
        // queue and the socket.
        inFlight_ = 1;
        lock.unlock();

        bool again = false;
        // Null when the connection is already destroyed; the entry, and any repeats left in it,
        // then end here.
        if (auto connection = next->connection.lock()) {
            // Handed to writeLine() as its precondition. A logout moves the session on under the
            // same write lock, so a push goes out wholly before "logout_ok" or not at all.
            auto current = [&] {
                if (!next->sessionBound) return true;
                std::lock_guard<std::mutex> state(connection->stateMutex);
                return connection->session == next->session;
            };
            if (next->drop) {
                if (connection->open && current()) {
                    log("#" + std::to_string(connection->id) + " dropped after login, as scripted");
                    close(*connection);
                }
            } else if (writeLine(*connection, next->line, current)) {
                // Counted down only after a successful write: 3 pushes leave 2, then 1, then 0,
                // which ends the timer. A failed write ends it at once, whatever is left.
                again = --next->remaining > 0;
            }
        }
        lock.lock();
        inFlight_ = 0;
        if (again) {
            // From the due time, not from now, so that a timer does not drift.
            next->due += std::chrono::milliseconds(next->everyMs);
            // With a period of 1000 ms, a push due at 5000 but sent at 5040 is due again at 6000.
            // The entry goes back without the kMaxPending test, so a running timer is not lost to
            // a full queue.
            pending_.emplace(next->due, next);
        }
        // Released first, so that notifyChanged() does not take mutex_ while this lock is held,
        // and woken waiters can call pendingPushes().
        lock.unlock();
        notifyChanged();
        lock.lock();
    }
}

}  // namespace host
