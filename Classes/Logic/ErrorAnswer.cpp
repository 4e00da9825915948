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

// Keys of an answer that say how it went, not which request it answers.
bool isAnswerKey(const std::string& key) {
    return key == "response_status" || key == kAnswerCodeKey || key == kAnswerSendKey;
}

// Two single values are the same: as texts ("1" and 1), or as numbers
// whatever their kind (1 and 1.0), a boolean counting as 1 or 0 against a number.
bool sameValue(const engine::Value& mine, const engine::Value& theirs) {
    if (mine.asString() == theirs.asString()) return true;
    const auto number = [](const engine::Value& value, double& read) {
        if (value.getType() == engine::Value::Type::BOOLEAN) {
            read = value.asBool() ? 1 : 0;
            return true;
        }
        if (!value.isNumber()) return false;
        read = value.asDouble();
        return true;
    };
    // Two integers or two booleans differ as their texts do (no rounding of large ids).
    const bool sameKind = (mine.isInteger() && theirs.isInteger()) ||
                          (mine.getType() == engine::Value::Type::BOOLEAN &&
                           theirs.getType() == engine::Value::Type::BOOLEAN);
    double left = 0;
    double right = 0;
    return !sameKind && number(mine, left) && number(theirs, right) && left == right;
}

// A list of the answer names the request's list when each of its items is one of the request's.
bool namesList(const engine::ValueVector& answered, const engine::ValueVector& asked) {
    if (answered.empty()) return false;
    return std::all_of(answered.begin(), answered.end(), [&](const engine::Value& item) {
        return !item.isContainer() && std::any_of(asked.begin(), asked.end(), [&](const engine::Value& mine) {
                   return !mine.isContainer() && sameValue(mine, item);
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
            same = sameValue(value, theirs);
        } else {
            continue;
        }
        if (!same) return -1;
        result = 1;
    }
    return result;
}

// A refusal says how it went other than well; an answer without a status is a success.
bool isRefusal(const engine::ValueMap& values) {
    const auto status = values.find("response_status");
    return status != values.end() && !status->second.isContainer() && status->second.asInt() != 200;
}

// A receipt's success answer takes only the send it names: which receipt an
// answer naming none is of, the receipts' book judges from what had been sent
// at its dispatch (judgedAsDispatched).
bool takesOnlyNamed(const std::string& code) { return code == SentRecord::answerCodeOf("ps"); }

// The request's values hold each of these.
bool holds(const engine::ValueMap& params, const engine::ValueMap& values) {
    return std::all_of(values.begin(), values.end(), [&](const auto& entry) {
        const auto found = params.find(entry.first);
        return found != params.end() && !found->second.isContainer() && !entry.second.isContainer() &&
               sameValue(found->second, entry.second);
    });
}

}  // namespace

std::string refusalCode(const engine::Notice& object) {
    const std::string named = answerCode(object);
    return !named.empty() ? named : AnswerCodeScope::current();
}

bool matchSend(const std::string& code, const engine::ValueMap& values, SentRequest& found, SentSoFar* soFar) {
    if (code.empty()) return false;
    const std::vector<SentRequest> awaiting = SentRecord::awaiting(code, soFar);
    // Oldest first: the first that names it; else a refusal takes the first
    // that names none of its keys, a success answer the first still awaiting,
    // whatever its values say (a count left, a cursor): a connection answers
    // in the order sent. A receipt's success answer takes only the one it names.
    const SentRequest* unnamed = nullptr;
    for (const SentRequest& request : awaiting) {
        const int says = naming(request, values);
        if (says > 0) {
            found = request;
            return true;
        }
        if (says == 0 && unnamed == nullptr) unnamed = &request;
    }
    const SentRequest* taken = nullptr;
    if (isRefusal(values)) {
        taken = unnamed;
    } else if (!takesOnlyNamed(code) && !awaiting.empty()) {
        taken = &awaiting.front();
    }
    if (taken == nullptr) return false;
    found = *taken;
    return true;
}

bool judgedAsDispatched(const std::string& code) { return takesOnlyNamed(code); }

bool takeSend(const std::string& code, const engine::ValueMap& values, SentRequest& found, SentSoFar* soFar) {
    // Another thread may take it first: then the next match.
    // What was sent comes from the reading the match was made on, taken or not.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!matchSend(code, values, found, soFar)) return false;
        if (SentRecord::take(found.order)) return true;
    }
    return false;
}

bool answeredSend(const std::string& code, const engine::ValueMap& values, SentRequest& found) {
    if (AnswerCodeScope::currentAnswer() != 0 && AnswerCodeScope::current() == code) {
        const SentRequest* taken = AnswerCodeScope::currentSend();
        if (taken == nullptr) return false;
        found = *taken;
        return true;
    }
    return takeSend(code, values, found);
}

void AwaitedRequests::send(const std::function<void()>& send) {
    const SentRequestsScope sent;
    if (send) send();
    for (const SentRequest& request : sent.requests()) add(request);
}

void AwaitedRequests::addCommand(const std::string& command) {
    if (std::find(commands_.begin(), commands_.end(), command) == commands_.end()) commands_.push_back(command);
}

void AwaitedRequests::add(const SentRequest& request) {
    if (request.command.empty()) return;
    addCommand(request.command);
    requests_.push_back(request);
}

void AwaitedRequests::addNext(const std::string& command, uint64_t since, const engine::ValueMap& values) {
    if (command.empty()) return;
    addCommand(command);
    next_.push_back(Next{command, since, values});
}

void AwaitedRequests::resolve() {
    for (auto it = next_.begin(); it != next_.end();) {
        const std::vector<SentRequest> awaiting = SentRecord::awaiting(SentRecord::answerCodeOf(it->command));
        const auto went = std::find_if(awaiting.begin(), awaiting.end(), [&](const SentRequest& request) {
            return request.command == it->command && request.order >= it->since && holds(request.params, it->values);
        });
        if (went == awaiting.end()) {
            ++it;
            continue;
        }
        requests_.push_back(*went);
        it = next_.erase(it);
    }
}

void AwaitedRequests::clear() {
    commands_.clear();
    requests_.clear();
    next_.clear();
}

bool AwaitedRequests::goneWithConnection() const {
    if (requests_.empty() || !next_.empty()) return false;
    return std::none_of(requests_.begin(), requests_.end(),
                        [](const SentRequest& request) { return SentRecord::isAwaiting(request.order); });
}

bool AwaitedRequests::awaits(const SentRequest& request) const {
    const bool sent = std::any_of(requests_.begin(), requests_.end(),
                                  [&](const SentRequest& mine) { return mine.order == request.order; });
    return sent || std::any_of(next_.begin(), next_.end(), [&](const Next& next) {
               return next.command == request.command && request.order >= next.since &&
                      holds(request.params, next.values);
           });
}

bool AwaitedRequests::endedBy(const engine::Notice& object) const {
    const std::string code = answerCode(object);
    if (code.empty()) return false;
    // The request its answer took at the dispatch, when the notification names it.
    const engine::ValueMap* named = object.map();
    const auto order = named != nullptr ? named->find(kAnswerSendKey) : engine::ValueMap::const_iterator();
    if (named == nullptr || order == named->end() || order->second.isContainer()) return answeredBy(code, named);
    const uint64_t taken = order->second.asUint64();
    const SentRequest* reading = AnswerCodeScope::current() == code ? AnswerCodeScope::currentSend() : nullptr;
    if (reading != nullptr && reading->order == taken) return awaits(*reading);
    return std::any_of(requests_.begin(), requests_.end(), [&](const SentRequest& mine) { return mine.order == taken; });
}

bool AwaitedRequests::answeredBy(const std::string& code, const engine::ValueMap* values) const {
    static const engine::ValueMap none;
    const engine::ValueMap& named = values != nullptr ? *values : none;
    SentRequest request;
    if (AnswerCodeScope::currentAnswer() != 0 && AnswerCodeScope::current() == code) {
        const SentRequest* taken = AnswerCodeScope::currentSend();
        return taken != nullptr && awaits(*taken);
    }
    return matchSend(code, named, request) && awaits(request);
}

}  // namespace error_answer
