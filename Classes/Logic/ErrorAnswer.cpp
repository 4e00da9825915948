#include "Logic/ErrorAnswer.h"

#include <algorithm>

#include "Constants/ValueMapUtils.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"

namespace error_answer {

std::string answerCode(const engine::Notice& object) {
    if (object.map() == nullptr) return std::string();
    return try_get_string_value(*object.map(), kAnswerCodeKey, std::string());
}

std::string answerOf(const std::string& requestCommand) { return "e" + requestCommand; }

bool answers(const engine::Notice& object, const std::string& requestCommand) {
    if (requestCommand.empty()) return false;
    const std::string code = answerCode(object);
    return !code.empty() && code == answerOf(requestCommand);
}

namespace {

// The waits' requests, for the order of a refusal that names none.
std::vector<const AwaitedRequests*>& liveAwaited() {
    static std::vector<const AwaitedRequests*> awaited;
    return awaited;
}

// The request the answer being read was last found to answer.
struct Answered {
    uint64_t answer = 0;
    uint64_t order = 0;
};
Answered& lastAnswered() {
    static Answered answered;
    return answered;
}

// Keys of an answer that say how it went, not which request it answers.
bool isAnswerKey(const std::string& key) { return key == "response_status" || key == kAnswerCodeKey; }

// A list of the answer names the request's list when each of its items is one of the request's.
bool namesList(const engine::ValueVector& answered, const engine::ValueVector& asked) {
    if (answered.empty()) return false;
    return std::all_of(answered.begin(), answered.end(), [&](const engine::Value& item) {
        return !item.isContainer() && std::any_of(asked.begin(), asked.end(), [&](const engine::Value& mine) {
                   return !mine.isContainer() && mine.asString() == item.asString();
               });
    });
}

// What the answer's values say of the request: 1 it names the request (a
// value of it, and no other), -1 it names another, 0 it names none of its keys.
int naming(const SentRequest& request, const engine::ValueMap& values) {
    int result = 0;
    for (const auto& [key, value] : request.params) {
        if (isAnswerKey(key)) continue;
        const auto found = values.find(key);
        if (found == values.end()) continue;
        const engine::Value& theirs = found->second;
        bool same = false;
        if (value.getType() == engine::Value::Type::VECTOR && theirs.getType() == engine::Value::Type::VECTOR) {
            same = namesList(theirs.asValueVector(), value.asValueVector());
        } else if (!value.isContainer() && !theirs.isContainer()) {
            same = theirs.asString() == value.asString();
        } else {
            continue;
        }
        if (!same) return -1;
        result = 1;
    }
    return result;
}

}  // namespace

std::string refusalCode(const engine::Notice& object) {
    const std::string named = answerCode(object);
    return !named.empty() ? named : AnswerCodeScope::current();
}

AwaitedRequests::~AwaitedRequests() { clear(); }

void AwaitedRequests::track() {
    if (tracked_) return;
    tracked_ = true;
    liveAwaited().push_back(this);
}

void AwaitedRequests::send(const std::function<void()>& send) {
    const SentRequestsScope sent;
    if (send) send();
    for (const SentRequest& request : sent.requests()) add(request);
}

void AwaitedRequests::add(const std::string& command) {
    add(SentRequest{command, engine::ValueMap(), SentRequestsScope::nextOrder()});
}

void AwaitedRequests::add(const SentRequest& request) {
    if (request.command.empty()) return;
    if (std::find(commands_.begin(), commands_.end(), request.command) == commands_.end()) {
        commands_.push_back(request.command);
    }
    requests_.push_back(request);
    track();
}

void AwaitedRequests::clear() {
    commands_.clear();
    requests_.clear();
    if (!tracked_) return;
    tracked_ = false;
    std::vector<const AwaitedRequests*>& live = liveAwaited();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool AwaitedRequests::endedBy(const engine::Notice& object) const {
    const std::string code = answerCode(object);
    return !code.empty() && answeredBy(code, object.map());
}

bool AwaitedRequests::answeredBy(const std::string& code, const engine::ValueMap* values) const {
    static const engine::ValueMap none;
    const engine::ValueMap& named = values != nullptr ? *values : none;
    // One answer is of one request, however many notices its handler posts.
    const uint64_t answer = AnswerCodeScope::currentAnswer();
    Answered& last = lastAnswered();
    const auto answers = [&](const SentRequest& request) {
        if (answer == 0) return true;
        if (last.answer == answer && last.order != request.order) return false;
        last = Answered{answer, request.order};
        return true;
    };
    for (const SentRequest& request : requests_) {
        if (code != answerOf(request.command)) continue;
        const int says = naming(request, named);
        if (says > 0) return answers(request);
        if (says < 0) continue;
        // Names none: the one sent first of every wait's requests of the command.
        const bool older = std::any_of(liveAwaited().begin(), liveAwaited().end(), [&](const AwaitedRequests* other) {
            return std::any_of(other->requests_.begin(), other->requests_.end(), [&](const SentRequest& theirs) {
                return theirs.command == request.command && theirs.order < request.order &&
                       naming(theirs, named) == 0;
            });
        });
        if (!older) return answers(request);
    }
    return false;
}

}  // namespace error_answer
