/*
 * Runs HTTP requests on a small pool of libcurl worker threads, or answers them from a replaceable
 * transport, and calls the callbacks from tasks queued on the GL thread. send files the request in
 * pending under a new id and queues a job or a scripted reply; the outcome is matched back to
 * pending by that id, and whoever removes the entry owes the request one release. One mutex guards
 * the queues and the pool. An atomic generation, raised by stopWorkers, tells workers and running
 * transfers to quit. reset and the destructor stop the workers first, then release pending
 * requests without calling back.
 */
#include "net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/HttpTransport.h"

namespace engine {

// Shared by the client and its workers through shared_ptr, so a worker left behind by stopWorkers
// still finds a valid mutex and connection cache.
struct HttpClient::State {
    // What a worker needs of a request: a copy, so the worker never touches the
    // reference-counted object.
    struct Job {
        uint64_t id = 0;
        HttpRequest::Type type = HttpRequest::Type::Get;
        std::string url;
        std::vector<std::string> headers;
        std::vector<char> body;
        int connectTimeout = kDefaultTimeoutForConnect;
        int readTimeout = kDefaultTimeoutForRead;
        bool background = false;
    };
    struct Result {
        uint64_t id = 0;
        bool succeeded = false;
        // Stays -1 when no HTTP status was received.
        long code = -1;
        std::vector<char> data;
        std::string error;
    };
    struct Scripted {
        // Position among the sends, which decides between replies due at the same microsecond.
        uint64_t order;
        int64_t dueMicros;
        Result result;
    };
    // One set of workers; a worker leaves when the generation moves past its own.
    struct Pool {
        uint64_t generation = 0;
        std::vector<std::thread> threads;
        // Guarded by the state's mutex: send counts a worker up, the worker counts itself down on
        // leaving, and stopWorkers waits for zero.
        int alive = 0;
    };

    mutable std::mutex mutex;
    // Signalled for a new job, when the last foreground transfer ends, and on a stop.
    std::condition_variable workCv;
    std::condition_variable exitCv;
    // Changed under the mutex but atomic, because checkCancelled reads it in the middle of a
    // transfer without locking.
    std::atomic<uint64_t> generation{0};
    std::shared_ptr<Pool> pool;
    std::deque<Job> jobs;
    // Exchanges under way that are not background ones.
    int foregroundRunning = 0;
    // The connection cache the workers share, with the locks it asks for.
    CURLSH* share = nullptr;
    // One lock for each kind of shared data; libcurl passes the kind, which serves as the index.
    std::mutex shareLocks[CURL_LOCK_DATA_LAST];

    State();
    ~State();

    uint64_t nextId = 1;
    uint64_t nextOrder = 0;
    std::map<uint64_t, HttpRequest*> pending;  // one reference each, taken by send
    std::deque<Result> done;                   // in completion order
    std::vector<Scripted> scripted;
    // True while a deliverDueScripted task is queued, so that a burst of sends does not queue one
    // each.
    bool scriptedPollQueued = false;
    std::shared_ptr<HttpTransport> transport;
    // Queued on the GL thread once per finished exchange.
    std::function<void()> deliverNext;

    // In seconds. Atomic because the setters, the getters and send use them without the mutex.
    std::atomic<int> connectTimeout{kDefaultTimeoutForConnect};
    std::atomic<int> readTimeout{kDefaultTimeoutForRead};
};

namespace {

// The access mode is ignored: readers lock exclusively too, which a plain mutex allows and which
// is stricter than libcurl asks.
void lockShare(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<HttpClient::State*>(user)->shareLocks[data].lock();
}

void unlockShare(CURL*, curl_lock_data data, void* user) {
    static_cast<HttpClient::State*>(user)->shareLocks[data].unlock();
}

}  // namespace

HttpClient::State::State() {
    share = curl_share_init();
    // Without a share handle perform skips the option, and transfers work with connection caches
    // of their own.
    if (share == nullptr) return;
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, lockShare);
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, unlockShare);
    curl_share_setopt(share, CURLSHOPT_USERDATA, this);
    // perform makes a new easy handle for each request, so without this sharing no connection or
    // resolved name would carry over to the next one.
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

// The workers hold the state: none is left when it ends.
HttpClient::State::~State() {
    if (share != nullptr) curl_share_cleanup(share);
}

namespace {

using State = HttpClient::State;

// How long a reset or the exit waits for the workers before leaving them behind.
constexpr auto kJoinBound = std::chrono::seconds(3);
// Delays of scripted replies are clamped to this many seconds.
constexpr double kMaxScriptedDelay = 1e9;

std::string statusError(long code) { return "HTTP status " + std::to_string(code); }

// Redirects count as failures too, since perform does not follow them: 204 succeeds, 302 does not.
bool isSuccessStatus(long code) { return code >= 200 && code < 300; }

// A line "Name: value" with a token name and no line break; others are not sent.
bool isTransmittableHeader(const std::string& line) {
    // A line break inside would end this header early and start another in the request.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        // Unsigned, so that bytes above 127 do not turn negative and pass for control characters.
        // "X-Id: 1" is accepted, while "X Id: 1" fails on the space, which is 32.
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c <= 32 || c >= 127) return false;
    }
    return true;
}

// The transfer layer reads "Name:" as "drop that header"; an empty value is "Name;".
std::string transmittedForm(const std::string& line) {
    // Relies on isTransmittableHeader having found a colon. "X-Id: " becomes "X-Id;", which
    // libcurl sends as a header without a value.
    const std::size_t colon = line.find(':');
    if (line.find_first_not_of(" \t", colon + 1) == std::string::npos) return line.substr(0, colon) + ";";
    return line;
}

size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto* body = static_cast<std::vector<char>*>(userData);
    const size_t bytes = size * count;
    body->insert(body->end(), data, data + bytes);
    // libcurl may call this many times for one body, and takes a count other than the one it
    // passed as a write error that ends the transfer.
    return bytes;
}

// Lives on perform's stack, which is enough because curl_easy_perform returns only after its last
// callback.
struct CancelCheck {
    const std::atomic<uint64_t>* generation;
    uint64_t mine;
};

// Called often during a transfer, also while waiting: a stopped pool aborts it.
int checkCancelled(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* check = static_cast<const CancelCheck*>(userData);
    // A non-zero answer makes libcurl end the transfer with an error, so perform returns by its
    // failure path.
    return check->generation->load() != check->mine ? 1 : 0;
}

// Blocks the worker for the whole exchange and runs without the mutex, so it reads just the share
// handle and the atomic generation from the state. A fresh Result already says failure with code
// -1, so an early return needs only the error text.
State::Result perform(const State::Job& job, const State& state, uint64_t generation) {
    State::Result result;
    result.id = job.id;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& line : job.headers) {
        // curl_slist_append copies the text, so the temporary string may go at once.
        if (isTransmittableHeader(line)) headers = curl_slist_append(headers, transmittedForm(line).c_str());
    }
    // No "Expect: 100-continue" round trip before a large body.
    headers = curl_slist_append(headers, "Expect:");
    std::vector<char> body;
    CancelCheck cancel{&state.generation, generation};

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    if (state.share != nullptr) curl_easy_setopt(curl, CURLOPT_SHARE, state.share);
    // Otherwise a time-out during name resolution may rely on signals, which do not suit a process
    // with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
#if LIBCURL_VERSION_NUM >= 0x075500
    // An address with another scheme, such as file, then fails instead of being fetched.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout) * 1000L);
    // This limits the whole transfer, connecting included, and not just the reading. With 30
    // seconds to connect and 10 here, a slow connect ends after 10.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.readTimeout) * 1000L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl calls the progress function only with this set to 0; without it a stop could not
    // abort a running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    if (job.type == HttpRequest::Type::Post) {
        static const char kNoBody[] = "";
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Given explicitly because the body may hold zero bytes; libcurl would otherwise measure
        // it as a C string.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        // libcurl does not copy this data, so job has to outlive the transfer. An empty vector may
        // give a null pointer, which would make libcurl ask a read callback for the body, hence
        // the static empty text.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? kNoBody : job.body.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(curl);
    // CURLE_OK says the exchange was completed, whatever the status: a 404 comes through here,
    // keeps its body and gets the error "HTTP status 404".
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.code = status;
        result.succeeded = isSuccessStatus(status);
        result.data = std::move(body);
        if (!result.succeeded) result.error = statusError(status);
    } else {
        result.code = -1;
        // The buffer began empty, so a first character means libcurl wrote a detailed message;
        // otherwise the general text for the code is used. A partly received body is dropped.
        result.error = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
    }
    // The handle refers to this list without copying it, so it may be freed only after the
    // transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

// The first request that is not a background one; else the first background
// one while nothing else runs; else none. Under the state's lock.
std::deque<State::Job>::iterator nextJob(State& state) {
    auto firstBackground = state.jobs.end();
    for (auto it = state.jobs.begin(); it != state.jobs.end(); ++it) {
        if (!it->background) return it;
        if (firstBackground == state.jobs.end()) firstBackground = it;
    }
    // Background jobs are not counted in foregroundRunning, so several may run side by side. With
    // background A queued before foreground B, B goes first and A waits until B and other
    // foreground transfers have ended.
    return state.foregroundRunning == 0 ? firstBackground : state.jobs.end();
}

// Both pointers are taken by value, so the state and the pool last as long as this thread does,
// even when it was detached.
void workerLoop(std::shared_ptr<State> state, std::shared_ptr<State::Pool> pool) {
    for (;;) {
        State::Job job;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            auto next = state->jobs.end();
            // The generation is tested before the jobs, so a stop wins over queued work. The
            // iterator set here stays valid until the erase below because the lock is held from
            // the test on.
            state->workCv.wait(lock, [&] {
                if (state->generation.load() != pool->generation) return true;
                next = nextJob(*state);
                return next != state->jobs.end();
            });
            if (state->generation.load() != pool->generation) break;
            job = std::move(*next);
            state->jobs.erase(next);
            // Counted under the same lock that took the job, so no other worker can see zero in
            // between and start a background one.
            if (!job.background) ++state->foregroundRunning;
        }
        State::Result result = perform(job, *state, pool->generation);
        std::unique_lock<std::mutex> lock(state->mutex);
        // Counted down before the generation check, so also after a stop: the count belongs to the
        // state, which the next pool uses too.
        if (!job.background && --state->foregroundRunning == 0) {
            // Background requests may go now.
            state->workCv.notify_all();
        }
        // A stopped pool posts nothing: its engine may be reset or gone.
        if (state->generation.load() != pool->generation) break;
        state->done.push_back(std::move(result));
        // Queued under the lock, so a stop cannot come between the check above and this call.
        Director::getInstance().getScheduler().runOnGlThread(state->deliverNext);
    }
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        --pool->alive;
    }
    state->exitCv.notify_all();
}

// Ends the workers: queued jobs are dropped, transfers abort, and the threads
// are joined, or left behind when they do not end within the bound.
void stopWorkers(State& state) {
    std::shared_ptr<State::Pool> pool;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Raised under the mutex, so a worker that has just tested its condition and is about to
        // sleep cannot miss the change.
        state.generation.fetch_add(1);
        state.jobs.clear();
        // Taken out of the state, so the next send builds a new pool with the new generation.
        pool = std::move(state.pool);
        state.pool.reset();
    }
    state.workCv.notify_all();
    if (!pool) return;
    bool ended;
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        // The wait gives up the mutex, which the workers need in order to count themselves out.
        ended = state.exitCv.wait_for(lock, kJoinBound, [&] { return pool->alive == 0; });
    }
    for (std::thread& thread : pool->threads) {
        if (!thread.joinable()) continue;
        if (ended) {
            thread.join();
        } else {
            // A std::thread destroyed while joinable terminates the process. The detached worker
            // keeps its own references and, with the generation moved on, posts no result.
            thread.detach();
        }
    }
    if (!ended) Log::error("HttpClient: a transfer did not stop in time; its worker was left behind");
}

// Hands the answer to the request's callback, then drops both references.
void deliver(HttpClient* client, HttpRequest* request, State::Result& result) {
    HttpResponse* response = new HttpResponse(request);
    response->setSucceed(result.succeeded);
    response->setResponseCode(result.code);
    response->setResponseData(std::move(result.data));
    response->setErrorBuffer(result.error);
    // A guard object, so both references are dropped even when the callback leaves by an
    // exception.
    struct Release {
        HttpResponse* response;
        HttpRequest* request;
        ~Release() {
            response->release();
            request->release();
        }
    } release{response, request};
    // A copy, so the function stays alive while it runs even if it sets another callback on the
    // request. It may be empty.
    const HttpResponseCallback callback = request->getResponseCallback();
    if (callback) callback(client, response);
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient() : state_(std::make_shared<State>()) {
    // The director is made first, so it outlives this client at exit.
    Director::getInstance();
    state_->deliverNext = [this] { deliverNext(); };
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The hook holds a bare pointer, which relies on the client being the static object in
    // getInstance.
    Engine::addResetHook([this] { reset(); });
}

HttpClient::~HttpClient() {
    // Comes first, so that no worker can post a result or queue a task for this client afterwards.
    stopWorkers(*state_);
    std::map<uint64_t, HttpRequest*> pending;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Swapped out so that the releases run without the lock: dropping a last reference may run
        // a destructor.
        pending.swap(state_->pending);
    }
    for (auto& entry : pending) entry.second->release();
}

void HttpClient::reset() {
    // Has to come before the clearing, or a worker could still add a result to done. Delivery
    // tasks that are already queued then find the list empty and return.
    stopWorkers(*state_);
    std::map<uint64_t, HttpRequest*> pending;
    std::shared_ptr<HttpTransport> transport;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        pending.swap(state_->pending);
        state_->done.clear();
        state_->scripted.clear();
        state_->scriptedPollQueued = false;
        // Moved to a local declared outside the block, so that if this was the last owner, the
        // transport is destroyed after the lock is released.
        transport = std::move(state_->transport);
        state_->transport.reset();
        state_->connectTimeout = kDefaultTimeoutForConnect;
        state_->readTimeout = kDefaultTimeoutForRead;
    }
    for (auto& entry : pending) entry.second->release();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    // A refused value leaves the old time-out in place. An accepted one applies to later sends,
    // because send copies it into the job.
    if (!ENGINE_CHECK(seconds > 0, "HttpClient: connect time-out must be positive")) return;
    state_->connectTimeout = seconds;
}

int HttpClient::getTimeoutForConnect() const { return state_->connectTimeout; }

void HttpClient::setTimeoutForRead(int seconds) {
    // Zero is refused as well; libcurl would take it as no limit at all.
    if (!ENGINE_CHECK(seconds > 0, "HttpClient: read time-out must be positive")) return;
    state_->readTimeout = seconds;
}

int HttpClient::getTimeoutForRead() const { return state_->readTimeout; }

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->transport = std::move(transport);
}

std::shared_ptr<HttpTransport> HttpClient::getTransport() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->transport;
}

std::size_t HttpClient::pendingRequestCount() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->pending.size();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    State& state = *state_;
    // Fetched before send takes the mutex, which getTransport locks too and which is not
    // recursive. The shared copy keeps the transport alive through reply even if another is set
    // meanwhile.
    std::shared_ptr<HttpTransport> transport = getTransport();

    State::Job job;
    State::Scripted scripted{};
    if (transport) {
        const HttpTransportReply reply = transport->reply(*request);
        State::Result& result = scripted.result;
        // An error text stands for a failed transfer, with code -1 as in perform. A reply of 404
        // without one is a completed exchange that keeps its body and code.
        if (reply.error.empty()) {
            result.code = reply.code;
            result.succeeded = isSuccessStatus(reply.code);
            result.data.assign(reply.body.begin(), reply.body.end());
            if (!result.succeeded) result.error = statusError(reply.code);
        } else {
            result.code = -1;
            result.error = reply.error;
        }
        // An infinite or NaN delay counts as none, and a negative one is raised to 0 below.
        double delay = std::isfinite(reply.delay) ? reply.delay : 0.0;
        delay = std::min(std::max(delay, 0.0), kMaxScriptedDelay);
        // A delay of 0.25 is due 250000 microseconds from now. The clamp keeps the product at 1e15
        // or less, well within 64 bits.
        scripted.dueMicros = Clock::steadyMicros() + std::llround(delay * 1e6);
    } else {
        job.type = request->getRequestType();
        job.url = request->getUrl();
        job.headers = request->getHeaders();
        if (job.type == HttpRequest::Type::Post) job.body = request->getRequestData();
        job.connectTimeout = state.connectTimeout;
        job.readTimeout = state.readTimeout;
        job.background = request->isBackground();
    }

    // Keeps the request alive until deliver, reset or the destructor releases it.
    request->retain();
    std::unique_lock<std::mutex> lock(state.mutex);
    // Not restarted by reset, so a late result cannot match a newer request.
    const uint64_t id = state.nextId++;
    state.pending[id] = request;
    Scheduler& scheduler = Director::getInstance().getScheduler();
    if (transport) {
        scripted.order = state.nextOrder++;
        scripted.result.id = id;
        state.scripted.push_back(std::move(scripted));
        if (!state.scriptedPollQueued) {
            state.scriptedPollQueued = true;
            // Queued with the mutex held, and deliverDueScripted locks it too, so the scheduler
            // must not run the task on the spot.
            scheduler.runOnGlThread([this] { deliverDueScripted(); });
        }
        return;
    }

    job.id = id;
    // Made on the first request that needs a transfer, and again after stopWorkers has taken the
    // pool away.
    if (!state.pool) {
        auto pool = std::make_shared<State::Pool>();
        pool->generation = state.generation.load();
        try {
            for (int i = 0; i < kWorkerCount; ++i) {
                pool->threads.emplace_back(workerLoop, state_, pool);
                // Counted after the thread was created, so a failed creation is not counted. The
                // new worker first waits for the mutex held here, so it cannot count itself down
                // before this.
                ++pool->alive;
            }
        } catch (const std::system_error&) {
            // Fewer workers than planned still serve; none at all fails the request below.
        }
        if (!pool->threads.empty()) state.pool = pool;
    }
    // The failure takes the same way as a finished transfer, so the callback runs later from the
    // queue and not inside send.
    if (!state.pool) {
        State::Result result;
        result.id = id;
        result.error = "no worker thread for the transfer";
        state.done.push_back(std::move(result));
        scheduler.runOnGlThread([this] { deliverNext(); });
        return;
    }
    state.jobs.push_back(std::move(job));
    lock.unlock();
    // One worker is enough for one job. A background job that has to wait is picked up after the
    // notify_all in workerLoop.
    state.workCv.notify_one();
}

void HttpClient::deliverNext() {
    HttpRequest* request = nullptr;
    State::Result result;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Normal for a task that was queued before a reset cleared the results.
        if (state_->done.empty()) return;
        result = std::move(state_->done.front());
        state_->done.pop_front();
        auto it = state_->pending.find(result.id);
        if (it == state_->pending.end()) return;
        request = it->second;
        // Erasing under the lock passes the reference on to deliver; reset can no longer release
        // it as well.
        state_->pending.erase(it);
    }
    // Runs without the lock, so the callback may call send, which takes the same mutex.
    deliver(this, request, result);
}

void HttpClient::deliverDueScripted() {
    std::vector<std::pair<HttpRequest*, State::Result>> due;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Cleared at the start, since this task is no longer queued; it is set again below if
        // replies still wait.
        state_->scriptedPollQueued = false;
        const int64_t now = Clock::steadyMicros();
        std::vector<State::Scripted> ready;
        std::vector<State::Scripted> waiting;
        for (State::Scripted& entry : state_->scripted) {
            (entry.dueMicros <= now ? ready : waiting).push_back(std::move(entry));
        }
        state_->scripted.swap(waiting);
        // By due time, then by send order, which std::sort would not keep on its own. Replies due
        // at 500, 300 and 300, sent in that order, are delivered second, third, first.
        std::sort(ready.begin(), ready.end(), [](const State::Scripted& a, const State::Scripted& b) {
            return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
        });
        for (State::Scripted& entry : ready) {
            auto it = state_->pending.find(entry.result.id);
            if (it == state_->pending.end()) continue;
            due.emplace_back(it->second, std::move(entry.result));
            // The due requests leave pending before the first callback runs, so a callback that
            // calls reset neither releases nor stops the rest of this batch.
            state_->pending.erase(it);
        }
        // Looks again at the next step while replies wait.
        if (!state_->scripted.empty()) {
            state_->scriptedPollQueued = true;
            Director::getInstance().getScheduler().runOnGlThread([this] { deliverDueScripted(); });
        }
    }
    for (auto& entry : due) deliver(this, entry.first, entry.second);
}

}  // namespace engine
