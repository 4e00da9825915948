#include "Logic/ErrorAnswer.h"

#include <algorithm>

#include "Constants/ValueMapUtils.h"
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

void AwaitedRequests::send(const std::function<void()>& send) {
    const SentRequestsScope sent;
    if (send) send();
    for (const std::string& command : sent.commands()) add(command);
}

void AwaitedRequests::add(const std::string& command) {
    if (command.empty() || std::find(commands_.begin(), commands_.end(), command) != commands_.end()) return;
    commands_.push_back(command);
}

bool AwaitedRequests::endedBy(const engine::Notice& object) const {
    return std::any_of(commands_.begin(), commands_.end(),
                       [object](const std::string& command) { return answers(object, command); });
}

}  // namespace error_answer
