#pragma once
// Which request an error notification ("user_data_error",
// "logic_error_message") answers. The response dispatch names the answer's
// code in the notification's object under "answer_cmd"; the answer of a
// request is "e" followed by its command ("ttc" is answered by "ettc"). A
// screen that waits for a request ends that wait only on the error of its own
// request: an error of another request leaves it standing. A notification that
// names no answer (posted by other code) answers no request.
//
// Of several requests of one command, a refusal that names what the request
// named (an alliance, a tile, mails: a value or items of a list under a key of
// the request)
// answers the one it names; a refusal that names none of it answers the
// request of that command sent first among those awaited, as a connection's
// requests are answered in the order sent. One answer is of one request,
// however many notices its handler posts.
//
// GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "Plugin/SFSClient.h"
#include "base/Value.h"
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

// The answer code the error notification names, or else the code of the
// answer being read on this thread (a refusal posted by its handler).
std::string refusalCode(const engine::Notice& object);

// The requests one wait stands for. The requests of every live wait are known
// to each other, for the order of a refusal that names none. GL thread only.
class AwaitedRequests {
public:
    AwaitedRequests() = default;
    ~AwaitedRequests();
    AwaitedRequests(const AwaitedRequests&) = delete;
    AwaitedRequests& operator=(const AwaitedRequests&) = delete;

    // Runs send and awaits, besides those already awaited, every request it
    // sent through the game-server client.
    void send(const std::function<void()>& send);
    // Awaits the command, as if a request of it without values were sent now.
    void add(const std::string& command);
    void add(const SentRequest& request);
    // The error notification answers one of the awaited requests.
    bool endedBy(const engine::Notice& object) const;
    // An answer (or refusal) of the code with these values answers one of
    // the awaited requests: by what it names of one, or, naming none, as the
    // answer of the one sent first.
    bool answeredBy(const std::string& code, const engine::ValueMap* values) const;
    void clear();
    const std::vector<std::string>& commands() const { return commands_; }
    const std::vector<SentRequest>& requests() const { return requests_; }

private:
    void track();
    std::vector<std::string> commands_;
    std::vector<SentRequest> requests_;
    bool tracked_ = false;
};

}  // namespace error_answer
