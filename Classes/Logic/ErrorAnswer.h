#pragma once
// Which request an error notification ("user_data_error",
// "logic_error_message") answers. The response dispatch names the answer's
// code in the notification's object under "answer_cmd"; the answer of a
// request is "e" followed by its command ("ttc" is answered by "ettc"). A
// screen that waits for a request ends that wait only on the error of its own
// request: an error of another request leaves it standing. A notification that
// names no answer (posted by other code) answers no request.
//
// GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/Notice.h"

namespace error_answer {

inline constexpr const char* kAnswerCodeKey = "answer_cmd";

// The answer code named by an error notification's object (a value map, or
// null); empty when it names none.
std::string answerCode(const engine::Notice& object);
// "e" followed by the request's command.
std::string answerOf(const std::string& requestCommand);
// The notification answers the request of that command.
bool answers(const engine::Notice& object, const std::string& requestCommand);

// The requests one wait stands for.
class AwaitedRequests {
public:
    // Runs send and awaits, besides those already awaited, every request it
    // sent through the game-server client.
    void send(const std::function<void()>& send);
    void add(const std::string& command);
    // The error notification answers one of the awaited requests.
    bool endedBy(const engine::Notice& object) const;
    void clear() { commands_.clear(); }
    const std::vector<std::string>& commands() const { return commands_; }

private:
    std::vector<std::string> commands_;
};

}  // namespace error_answer
