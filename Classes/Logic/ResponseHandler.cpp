#include "Logic/ResponseHandler.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ReadNotes.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/ServerStamp.h"
#include "Data/Queue/QueueTime.h"
#include "Logic/ErrorAnswer.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kTimestamp = "timestamp";
constexpr const char* kCmd = "cmd";
constexpr const char* kMessageId = "message_id";
constexpr const char* kTimestampStart = "timestamp_start";
constexpr const char* kAndroidStart = "android_start";
constexpr const char* kAndroidEnd = "android_end";
constexpr const char* kResponseStatus = "response_status";
constexpr const char* kRequestPerformance = "request_performance";
constexpr const char* kAndroidPerformance = "android_performance";
constexpr std::size_t kReportBuckets = 10;
// The answers' failures are logged under the dispatch's name.
constexpr const char* kDispatchOwner = "ExtensionHandler";

// a - b, held at the 64-bit limits: stamps come from the wire and may be anything.
long long difference(int64_t a, int64_t b) { return static_cast<long long>(engine::saturatingSub(a, b)); }

bool containsAll(const engine::ValueMap& params, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!valuemap_contains_key(params, key)) return false;
    }
    return true;
}

// A server time after the epoch and before the latest a timed job may end:
// any other is no clock, and every "now" and span taken from it must hold in
// 64 bits.
bool isSaneServerTime(int64_t server) { return server > 0 && server <= kLatestQueueTimeMs; }

void syncServerClock(const engine::ValueMap& params, long long now) {
    if (!valuemap_contains_key(params, kTimestamp)) return;
    const long long server = string_to_timestamp(try_get_string_value(params, kTimestamp, ""));
    if (!isSaneServerTime(server)) {
        engine::Log::info("timestamp client %lld server %lld refused, the clock stays", now, server);
        return;
    }
    const long long diff = difference(server, now);
    if (!server_stamp::offer(server, now, AnswerCodeScope::currentDelivery())) {
        engine::Log::info("timestamp client %lld server %lld held, diff %lld", now, server, diff);
        return;
    }
    engine::Log::info("timestamp client %lld server %lld diff %lld", now, server, diff);
}

// The time since the request went (its message id) and the share of it between
// the answer's two stamps; false when the answer lacks one of them.
bool measureLatency(const engine::ValueMap& params, const char* startKey, const char* endKey, long long now,
                    long long& sinceSent, long long& share) {
    if (!containsAll(params, {kCmd, kMessageId, startKey, endKey})) return false;
    sinceSent = difference(now, try_get_longlong_value(params, kMessageId, 0));
    share = difference(try_get_longlong_value(params, endKey, 0), try_get_longlong_value(params, startKey, 0));
    return true;
}

// The event with the command and the figures in order as "t1", "t2", ...
void sendLatencyReport(const char* event, const engine::ValueMap& params, std::initializer_list<engine::Value> figures) {
    engine::ValueMap report;
    report.reserve(kReportBuckets);
    report.emplace("cmd", params.at(kCmd));
    int n = 0;
    for (const engine::Value& figure : figures) report.emplace("t" + std::to_string(++n), figure);
    VUVIVO::getInstance()->logGameEvent(event, report, "", "", "");
}

void reportRequestLatency(const engine::ValueMap& params, long long now) {
    long long sinceSent = 0;
    long long serverShare = 0;
    if (!measureLatency(params, kTimestampStart, kTimestamp, now, sinceSent, serverShare)) return;
    sendLatencyReport(kRequestPerformance, params,
                      {params.at(kMessageId), params.at(kTimestampStart), params.at(kTimestamp), engine::Value(now),
                       engine::Value(sinceSent), engine::Value(serverShare),
                       engine::Value(difference(sinceSent, serverShare))});
}

void reportPlatformLatency(const engine::ValueMap& params, long long now) {
    long long sinceSent = 0;
    long long platformShare = 0;
    if (!measureLatency(params, kAndroidStart, kAndroidEnd, now, sinceSent, platformShare)) return;
    const int64_t androidEnd = try_get_longlong_value(params, kAndroidEnd, 0);
    sendLatencyReport(kAndroidPerformance, params,
                      {params.at(kAndroidStart), params.at(kAndroidEnd), engine::Value(sinceSent),
                       engine::Value(platformShare), engine::Value(difference(sinceSent, platformShare)),
                       engine::Value(difference(now, androidEnd))});
}

thread_local SharedParamsScope* innermostScope = nullptr;
thread_local AnswerCodeScope* innermostAnswer = nullptr;
std::atomic<uint64_t> answersRead{0};

}  // namespace

SharedParamsScope::SharedParamsScope(std::shared_ptr<const void> owner, const engine::ValueMap* params)
    : owner_(std::move(owner)), params_(params), outer_(innermostScope) {
    innermostScope = this;
}

SharedParamsScope::~SharedParamsScope() { innermostScope = outer_; }

std::shared_ptr<const engine::ValueMap> SharedParamsScope::find(const engine::ValueMap& params) {
    const SharedParamsScope* scope = innermostScope;
    if (scope == nullptr || scope->params_ != &params || !scope->owner_) return nullptr;
    return std::shared_ptr<const engine::ValueMap>(scope->owner_, &params);
}

AnswerCodeScope::AnswerCodeScope(std::string code, uint64_t delivery)
    : code_(std::move(code)), answer_(answersRead.fetch_add(1) + 1), delivery_(delivery), outer_(innermostAnswer) {
    innermostAnswer = this;
}

AnswerCodeScope::AnswerCodeScope(std::string code, const SentRequest& taken, std::shared_ptr<const SentSoFar> sent)
    : AnswerCodeScope(std::move(code)) {
    took_ = true;
    taken_ = taken;
    sent_ = std::move(sent);
}

uint64_t AnswerCodeScope::currentAnswer() { return innermostAnswer != nullptr ? innermostAnswer->answer_ : 0; }

uint64_t AnswerCodeScope::currentDelivery() { return innermostAnswer != nullptr ? innermostAnswer->delivery_ : 0; }

const SentRequest* AnswerCodeScope::takeFor(const engine::ValueMap& params) {
    AnswerCodeScope* scope = innermostAnswer;
    if (scope == nullptr) return nullptr;
    if (!scope->took_) {
        scope->took_ = true;
        SentRequest found;
        // What had been sent as it came, read in one instant with the
        // requests it is matched on, whether it takes one or none: a send
        // kept after that went after this answer's dispatch.
        const bool judged = error_answer::judgedAsDispatched(scope->code_);
        SentSoFar sent;
        if (error_answer::takeSend(scope->code_, params, found, judged ? &sent : nullptr)) {
            scope->taken_ = std::move(found);
        }
        if (judged) scope->sent_ = std::make_shared<const SentSoFar>(sent);
    }
    return currentSend();
}

const SentRequest* AnswerCodeScope::currentSend() {
    const AnswerCodeScope* scope = innermostAnswer;
    return scope != nullptr && scope->took_ && scope->taken_.order != 0 ? &scope->taken_ : nullptr;
}

std::shared_ptr<const SentSoFar> AnswerCodeScope::sentAtDispatch() {
    return innermostAnswer != nullptr ? innermostAnswer->sent_ : nullptr;
}

AnswerCodeScope::~AnswerCodeScope() { innermostAnswer = outer_; }

std::string AnswerCodeScope::current() { return innermostAnswer != nullptr ? innermostAnswer->code_ : std::string(); }

engine::ValueMap ResponseHandler::errorObject(const engine::ValueMap& params, const std::string& answerCode,
                                              uint64_t takenOrder) {
    engine::ValueMap object = params;
    if (!answerCode.empty()) object[error_answer::kAnswerCodeKey] = engine::Value(answerCode);
    if (takenOrder != 0) object[error_answer::kAnswerSendKey] = engine::Value(static_cast<unsigned long long>(takenOrder));
    return object;
}

void ResponseHandler::handle(const engine::ValueMap& params) {
    // The request it answers awaits no answer from now on, in the order the answers came.
    AnswerCodeScope::takeFor(params);
    const long long now = client_timestamp();
    engine::Log::info("timestamp client %lld", now);
    syncServerClock(params, now);
    reportRequestLatency(params, now);
    reportPlatformLatency(params, now);

    doHandle(try_get_int_value(params, kResponseStatus, 0), params);

    // Every answer, good, bad or dropped, is a sign that the connection lives.
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postUINotification(APP_HEARTBEAT_UPDATED, nullptr);
    }
}

void ResponseHandler::doHandle(int status, const engine::ValueMap& params) {
    engine::Director& director = engine::Director::getInstance();
    if (!director.isValid()) return;

    ResponseHandler* handler = this;
    std::shared_ptr<const engine::ValueMap> shared = SharedParamsScope::find(params);
    if (!shared) shared = std::make_shared<const engine::ValueMap>(params);
    const SentRequest* took = AnswerCodeScope::currentSend();
    director.getScheduler().runOnGlThread([handler, status, shared = std::move(shared),
                                           code = AnswerCodeScope::current(),
                                           taken = took != nullptr ? *took : SentRequest(),
                                           sent = AnswerCodeScope::sentAtDispatch()] {
        // What its records held in range or dropped is told once it is read;
        // the refusals its handler posts are read as of this answer and of
        // the request it took.
        const read_notes::AnswerReading reading(code);
        const AnswerCodeScope answering(code, taken, sent);
        // A throwing answer would unwind into the frame: it is logged as the
        // dispatch logs one and dropped, and the next answers still run.
        try {
            run_guarded(kDispatchOwner, [&] {
                if (const char* name = handler->dispatch(status, *shared)) {
                    // Observers get a map of their own: the shared message stays unchanged.
                    engine::ValueMap copy = errorObject(*shared, code, taken.order);
                    engine::NotificationCenter::getInstance().postNotification(name, &copy);
                }
            });
        } catch (...) {
            engine::Log::error("%s error %s", kDispatchOwner, "unknown exception");
        }
    });
}

const char* ResponseHandler::dispatch(int status, const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, kResponseStatus) || status == 200) {
        onSuccess(params);
        return nullptr;
    }
    onError(status, params);
    switch (status) {
        case 300: return USER_DATA_ERROR;
        case 400:
        case 500: return LOGIC_ERROR_MESSAGE;
        default: return nullptr;
    }
}
