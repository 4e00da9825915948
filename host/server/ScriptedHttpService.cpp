/*
 * Turns each HTTP request into a scripted answer and a record that tests can wait on. handle()
 * takes the current scenario under the lock, lets baseAnswer() choose the plain answer, lays the
 * route's controls over it, records the request, sleeps through a scripted delay and then hands
 * the answer to httplib. The condition variable serves both sides: it wakes waiting tests when a
 * record changes and wakes delayed answers when stop() runs. start() and stop() exclude each other
 * through lifeMutex_, which is taken before mutex_. File reading, hashing and logging happen
 * without mutex_.
 */
#include "ScriptedHttpService.h"

#include "Constants/SecretKeys.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

// Crypto++ keeps MD5 in its Weak namespace and expects this macro before md5.h is included, so it
// has to stay above that include.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kBytes = "application/octet-stream";
// A scripted delay is slept on the worker that runs handle(), so slow answers use up workers from
// this pool while they wait.
constexpr int kThreads = 16;

// Leaves `out` untouched on failure. An empty file succeeds with an empty string: inserting no
// characters sets a fail state on `content`, which is why only `in` is checked for a read error.
bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return false;
    out = content.str();
    return true;
}

// A plain character prefix, not a path prefix: "log" matches both "log.txt" and "logs/a". Callers
// that need a whole segment append the "/" themselves.
bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// A relative name that stays inside the folder: no empty, "." or ".." segment.
bool isSafeRelativeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "a/" the second round starts at
    // 2, the size, finds an empty segment and refuses the name. A leading slash gives an empty
    // first segment, which keeps absolute names out; joined to the folder, they would replace it.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// The switch has no default, so compilers that check enum switches can report a newly added Kind
// that lacks a name here.
const char* kindName(ScriptedHttpService::Kind kind) {
    switch (kind) {
        case ScriptedHttpService::Kind::FileList: return "file list";
        case ScriptedHttpService::Kind::File: return "file";
        case ScriptedHttpService::Kind::Status: return "status";
        case ScriptedHttpService::Kind::ForgetEmailPassword: return "forget email password";
        case ScriptedHttpService::Kind::ForgetPinCode: return "forget pin code";
        case ScriptedHttpService::Kind::NotFound: return "not found";
    }
    return "?";
}

}  // namespace

// The defaults are the complete 404 answer that baseAnswer() returns when nothing matches. Its
// other returns fill the members by position, so their order must not change.
struct ScriptedHttpService::Answer {
    Kind kind = Kind::NotFound;
    int status = 404;
    std::string body = "not found";
    std::string contentType = "text/plain";
};

ScriptedHttpService::ScriptedHttpService(HttpScenario scenario, std::string root)
    : scenario_(std::make_shared<const HttpScenario>(std::move(scenario))), root_(std::move(root)) {}

ScriptedHttpService::~ScriptedHttpService() { stop(); }

// Requests already being handled keep the old scenario alive through their own shared pointer. The
// recorded requests stay, so requestCount() goes on counting across scenarios.
void ScriptedHttpService::setScenario(HttpScenario scenario) {
    std::lock_guard<std::mutex> lock(mutex_);
    scenario_ = std::make_shared<const HttpScenario>(std::move(scenario));
    counts_.clear();
}

void ScriptedHttpService::setRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = root;
}

// Needs no lock because the port is atomic; the next status answer picks it up, also while the
// service runs.
void ScriptedHttpService::setGameServerPort(int port) { gamePort_ = port; }

void ScriptedHttpService::setLogger(Logger logger) {
    std::lock_guard<std::mutex> lock(loggerMutex_);
    logger_ = std::move(logger);
}

// Binding happens on the calling thread, before the listener thread exists, so a port in use is
// reported as a return value. The members are assigned only after the bind succeeded, and a failed
// call leaves no server behind.
bool ScriptedHttpService::start(int port) {
    std::lock_guard<std::mutex> life(lifeMutex_);
    auto setError = [this](const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        lastError_ = text;
    };
    if (running_) {
        setError("already running");
        return false;
    }
    if (port < 0 || port > 65535) {
        setError("port out of range: " + std::to_string(port));
        return false;
    }
    auto server = std::make_unique<httplib::Server>();
    // httplib takes ownership of the returned queue and deletes it itself.
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // Address reuse only: a shared port would let a second service take half the requests.
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An answer goes out in two writes (head, then body): without this the
    // second waits for the client's delayed acknowledgement, some 40 ms.
    server->set_tcp_nodelay(true);
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); };
    server->Get(".*", handler);
    server->Post(".*", handler);

    int bound = -1;
    if (port == 0) {
        bound = server->bind_to_any_port("127.0.0.1");
    } else if (server->bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    // With port 0 the real number is known only from `bound`; port_ must store that, not the
    // argument, for url() and the status answer to be right.
    if (bound <= 0) {
        setError("cannot listen on 127.0.0.1:" + std::to_string(port));
        return false;
    }
    // Clears what an earlier stop() left set; otherwise every delayed answer after a restart would
    // end at once with 503.
    stopping_ = false;
    server_ = std::move(server);
    port_ = bound;
    // The thread works on the raw pointer, which stays valid because stop() joins the thread
    // before it releases server_.
    httplib::Server* raw = server_.get();
    thread_ = std::thread([raw] { raw->listen_after_bind(); });
    // Answers start once the listener loop runs; the bound socket already queues connections.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // httplib's stop() acts on a server whose loop is running, so returning before that could let
    // a quick stop() go unheard and then block in the join.
    while (!raw->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    running_ = true;
    return true;
}

// Must not be called from the logger: that runs on a worker thread, and the join waits for the
// workers to finish.
void ScriptedHttpService::stop() {
    std::lock_guard<std::mutex> life(lifeMutex_);
    if (!server_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under mutex_ although it is atomic. Otherwise a delayed answer could test the flag,
        // miss the notification and then sleep out its whole delay.
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    running_ = false;
}

bool ScriptedHttpService::running() const { return running_; }

int ScriptedHttpService::port() const { return port_; }

std::string ScriptedHttpService::lastError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastError_;
}

std::string ScriptedHttpService::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_.load()) + path;
}

// Returns a copy, so a request's `answered` does not change in a list already fetched; call again
// to see it.
std::vector<ScriptedHttpService::Request> ScriptedHttpService::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t ScriptedHttpService::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.path == path; }));
}

// Counts arrivals since construction, not answers: handle() records a request before its delay, so
// this can return while the answer is still held back.
bool ScriptedHttpService::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

bool ScriptedHttpService::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
    // The condition may call the queries above, so it runs without the lock; a change wakes the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The version is read before the condition is tested. A record that changes during the
        // test makes version_ differ from `seen`, so the wait below returns at once and the change
        // is not missed.
        const std::uint64_t seen = version_;
        lock.unlock();
        if (condition()) return true;
        lock.lock();
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // The 50 ms cap retests conditions that depend on something other than the recorded
        // requests, which would send no notification. After the last wait the condition gets one
        // more test before the call gives up.
        changed_.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(50)),
                            [&] { return version_ != seen; });
    }
}

std::string ScriptedHttpService::md5Hex(const std::string& bytes) {
    std::string digest;
    CryptoPP::Weak::MD5 hash;
    hash.Update(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
    digest.resize(hash.DigestSize());
    hash.Final(reinterpret_cast<CryptoPP::byte*>(&digest[0]));
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    // Each byte gives two digits, high half first: 0xa7 becomes kHex[10] and kHex[7], "a7". The
    // unsigned type matters, since a negative char would index outside the table.
    for (unsigned char c : digest) {
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
    return out;
}

// Copies the scenario pointer and the root, then drops the lock, because the listing reads and
// hashes the whole folder and would otherwise hold up every request.
std::string ScriptedHttpService::fileList() const {
    std::shared_ptr<const HttpScenario> scenario;
    std::string root;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        scenario = scenario_;
        root = root_;
    }
    return fileListFor(*scenario, root);
}

// Reads the folder anew on each call, so edits on disk show in the next answer. The map sorts the
// names, which makes the text independent of the order in which the directory is walked. Takes no
// lock; callers pass their own copies.
std::string ScriptedHttpService::fileListFor(const HttpScenario& scenario, const std::string& root) const {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    if (!root.empty() && fs::is_directory(root, ec)) {
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::error_code fileEc;
            if (!it->is_regular_file(fileEc)) continue;
            const std::string name = it->path().lexically_relative(root).generic_string();
            // Only a list file at the top of the folder is skipped, as its text is generated here;
            // "sub/md5.json" is listed like any other file.
            if (name.empty() || name == kFileListName) continue;
            bool excluded = false;
            for (const std::string& prefix : scenario.exclude()) excluded = excluded || startsWith(name, prefix);
            if (excluded) continue;
            std::string bytes;
            if (readFile(it->path(), bytes)) entries[name] = md5Hex(bytes);
        }
    }
    // Applied after the scan, so an override can replace a digest, add a name that is not on disk
    // or was excluded, or, without a value, remove an entry. It also works with an empty root.
    for (const auto& [name, md5] : scenario.md5Overrides()) {
        if (md5) {
            entries[name] = *md5;
        } else {
            entries.erase(name);
        }
    }

    rapidjson::Document doc;
    doc.SetObject();
    auto& a = doc.GetAllocator();
    if (!scenario.versionControl().empty()) {
        rapidjson::Document vc;
        vc.Parse(scenario.versionControl().c_str());
        // Deep-copied into the outer document's allocator, because `vc` and its memory are gone at
        // the end of this block.
        doc.AddMember("version_control", rapidjson::Value(vc, a), a);
    }
    for (const auto& [name, md5] : entries) {
        doc.AddMember(rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), a),
                      rapidjson::Value(md5.c_str(), static_cast<rapidjson::SizeType>(md5.size()), a), a);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string ScriptedHttpService::statusAnswer(const HttpScenario& scenario) const {
    const HttpScenario::Endpoint& e = scenario.endpoint();
    const long game = gamePort_;
    const long own = port_;
    // Leaves the key out of the answer altogether, which differs from sending it with an empty
    // value.
    auto omitted = [&](const char* key) { return std::find(e.omit.begin(), e.omit.end(), key) != e.omit.end(); };

    rapidjson::Document doc;
    doc.SetObject();
    auto& a = doc.GetAllocator();
    rapidjson::Value server(rapidjson::kObjectType);
    server.AddMember("maintaince", scenario.maintenance() ? 1 : 0, a);
    const std::pair<const char*, std::string> texts[] = {{"ip", e.ip.value_or("127.0.0.1")},
                                                         {"ipv4", e.ipv4.value_or("127.0.0.1")},
                                                         {"ipv6", e.ipv6.value_or("::1")},
                                                         {"zone", e.zone.value_or("")}};
    for (const auto& [key, value] : texts) {
        if (omitted(key)) continue;
        // The value is copied, but the key is only referenced; that holds because the keys are
        // string literals.
        server.AddMember(rapidjson::StringRef(key), rapidjson::Value(value.c_str(), a), a);
    }
    const std::pair<const char*, long> numbers[] = {{"port", e.port.value_or(game)},
                                                    {"port1", e.port1.value_or(game)},
                                                    {"port2", e.port2.value_or(game)},
                                                    {"http_port", e.httpPort.value_or(own)}};
    for (const auto& [key, value] : numbers) {
        if (omitted(key)) continue;
        // The cast picks RapidJSON's 64-bit overload also on platforms where `long` is a different
        // type from int64_t.
        server.AddMember(rapidjson::StringRef(key), static_cast<int64_t>(value), a);
    }
    doc.AddMember("server", server, a);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Gives the answer before route controls. Status paths come first, then the two recovery paths,
// then the configuration prefixes, so an earlier group wins when a path fits several. Under a
// prefix, a name that cannot be served moves on to the next prefix and ends as 404 if none fits.
ScriptedHttpService::Answer ScriptedHttpService::baseAnswer(const HttpScenario& scenario,
                                                            const std::string& path) const {
    Answer answer;
    const auto& statusPaths = scenario.statusPaths();
    if (std::find(statusPaths.begin(), statusPaths.end(), path) != statusPaths.end()) {
        return {Kind::Status, 200, statusAnswer(scenario), kJson};
    }
    if (path == kForgetEmailPasswordPath) return {Kind::ForgetEmailPassword, 200, scenario.forgetEmailPasswordAnswer(), kJson};
    if (path == kForgetPinCodePath) return {Kind::ForgetPinCode, 200, scenario.forgetPinCodeAnswer(), kJson};

    std::string root;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        root = root_;
    }
    for (const std::string& prefix : scenario.configPaths()) {
        // The added slash ends the match at a segment: with prefix "/cfg", "/cfg/a/b.json" gives
        // the name "a/b.json", while "/cfgx/a" does not match.
        if (!startsWith(path, prefix + "/")) continue;
        const std::string name = path.substr(prefix.size() + 1);
        // Tested before the root, since overrides can fill a list even when no folder is set.
        if (name == kFileListName) return {Kind::FileList, 200, fileListFor(scenario, root), kJson};
        if (root.empty() || !isSafeRelativeName(name)) continue;
        // The file must lie inside the folder also after links are followed.
        std::error_code ec;
        const fs::path base = fs::canonical(root, ec);
        if (ec) continue;
        // canonical() resolves links and fails for a missing file, so both paths are real ones and
        // can be compared; a link leading out of the folder yields a relative path that begins
        // with "..".
        const fs::path file = fs::canonical(base / name, ec);
        if (ec || !fs::is_regular_file(file, ec)) continue;
        const std::string inside = file.lexically_relative(base).generic_string();
        if (inside.empty() || startsWith(inside, "..")) continue;
        std::string bytes;
        if (!readFile(file, bytes)) continue;
        return {Kind::File, 200, std::move(bytes), name.size() > 5 && name.substr(name.size() - 5) == ".json" ? kJson : kBytes};
    }
    return answer;
}

// Other requests notify the same condition variable; the predicate sends those wake-ups back to
// sleep, so only stop() cuts a delay short.
bool ScriptedHttpService::sleepUnlessStopping(long ms) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return !changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

void ScriptedHttpService::handle(const httplib::Request& request, httplib::Response& response) {
    std::shared_ptr<const HttpScenario> scenario;
    long count = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        scenario = scenario_;
        // Counted under the same lock that reads the scenario, so the number belongs to that
        // scenario even if setScenario() runs in between.
        count = ++counts_[request.path];
    }
    log("<- " + request.method + " " + loggableTarget(request.target));

    Answer answer = baseAnswer(*scenario, request.path);
    Request entry;
    entry.method = request.method;
    // The record keeps the target as sent; only the log line above is masked.
    entry.target = request.target;
    entry.path = request.path;
    for (const auto& p : request.params) entry.params.emplace(p.first, p.second);
    for (const auto& h : request.headers) entry.headers.emplace(h.first, h.second);
    entry.body = request.body;
    entry.kind = answer.kind;

    const HttpScenario::Route* route = scenario->route(request.path);
    if (route) {
        // With failures = 2, requests 1 and 2 to this path fail and request 3 gets the normal
        // controls. The failure's controls replace the normal ones as a whole, so a delay set only
        // in the latter does not apply to a failed request.
        entry.failed = count <= route->failures;
        const HttpScenario::Controls& c = entry.failed ? route->failure : route->controls;
        // A route may add a path of its own: a body on a path nobody serves is answered 200.
        if (c.body && answer.kind == Kind::NotFound) answer.status = 200;
        if (c.body) answer.body = *c.body;
        // Comes after the 200 given to scripted bodies, so an explicit status wins.
        if (c.status) answer.status = *c.status;
        if (c.contentType) answer.contentType = *c.contentType;
        entry.delayMs = c.delayMs;
        // Compared with the final body, after any replacement. A limit equal to or above its size
        // leaves the answer whole, as does a negative one, which turns into a huge unsigned value.
        if (c.truncate && static_cast<unsigned long>(*c.truncate) < answer.body.size()) entry.truncatedTo = *c.truncate;
    }
    entry.status = answer.status;
    // These values and the note are taken now because `entry` is moved into the list below.
    const long delayMs = entry.delayMs;
    const long truncatedTo = entry.truncatedTo;
    std::string note = std::string(kindName(entry.kind));
    if (entry.failed) note += ", scripted failure " + std::to_string(count) + " of " + std::to_string(route->failures);
    std::size_t index = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // An index, not a reference: other requests may append during the delay and move the
        // elements. It stays valid because entries are not removed.
        index = requests_.size();
        requests_.push_back(std::move(entry));
        ++version_;
    }
    changed_.notify_all();

    // When stop() interrupts the delay, the client gets 503 and the record keeps `answered` false.
    if (delayMs > 0 && !sleepUnlessStopping(delayMs)) {
        response.status = 503;
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_[index].answered = true;
        ++version_;
    }
    changed_.notify_all();
    response.status = answer.status;
    if (truncatedTo >= 0) {
        // The whole length is announced; the connection closes after the first bytes.
        auto body = std::make_shared<std::string>(std::move(answer.body));
        const std::size_t keep = static_cast<std::size_t>(truncatedTo);
        log("-> " + std::to_string(answer.status) + " " + request.path + " (" + note + ") " +
            std::to_string(keep) + " of " + std::to_string(body->size()) + " bytes, then closed");
        // httplib calls the provider after handle() has returned, so the lambda shares ownership
        // of the body. For 10 bytes cut to 4, the header announces 10, the first call writes 4,
        // and the next, at offset 4, returns false, which makes httplib drop the connection.
        response.set_content_provider(
            body->size(), answer.contentType,
            [body, keep](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                if (offset >= keep) return false;
                sink.write(body->data() + offset, std::min(length, keep - offset));
                return true;
            });
        return;
    }
    log("-> " + std::to_string(answer.status) + " " + request.path + " (" + note + ") " +
        std::to_string(answer.body.size()) + " bytes" +
        (delayMs > 0 ? " after " + std::to_string(delayMs) + " ms" : std::string()));
    response.set_content(answer.body, answer.contentType);
}

// Rebuilds the query piece by piece: "/s?uid=7&a=1" becomes "/s?uid=", the mask, then "&a=1".
// Names and separators stay as sent.
std::string ScriptedHttpService::loggableTarget(const std::string& target) {
    const std::size_t query = target.find('?');
    if (query == std::string::npos) return target;
    std::string shown = target.substr(0, query + 1);
    std::size_t start = query + 1;
    while (start <= target.size()) {
        std::size_t end = target.find('&', start);
        if (end == std::string::npos) end = target.size();
        const std::string piece = target.substr(start, end - start);
        const std::size_t equals = piece.find('=');
        // Without "=" the whole piece is the name; there is no value to hide, so it is shown
        // unchanged.
        const std::string name = piece.substr(0, equals);
        const bool secret = name == "uid" || secret_keys::isSecret(name.data(), name.size()) ||
                            secret_keys::isDeviceIdentifier(name.data(), name.size());
        shown += secret && equals != std::string::npos ? name + "=" + secret_keys::kMasked : piece;
        if (end < target.size()) shown += '&';
        start = end + 1;
    }
    return shown;
}

// The logger runs under loggerMutex_, so lines from different workers come one at a time, and it
// must not call setLogger(), which takes the same lock. handle() logs without holding mutex_, so
// the logger may use queries such as requests().
void ScriptedHttpService::log(const std::string& text) const {
    std::lock_guard<std::mutex> lock(loggerMutex_);
    if (logger_) logger_(text);
}

}  // namespace host
