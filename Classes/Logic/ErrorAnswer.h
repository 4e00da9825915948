#pragma once
// Which request an error notification ("user_data_error",
// "logic_error_message") answers. The response dispatch names the answer's
// code in the notification's object under "answer_cmd"; the answer of a
// request is "e" followed by its command ("ttc" is answered by "ettc"). A
// screen that waits for a request ends that wait only on the error of its own
// request: an error of another request leaves it standing. A notification that
// names no answer (posted by other code) answers no request.
//
// Each answer and refusal answers one request sent on the connection
// (SentRecord): of its code, the one that names the values it names (a
// value or items of a list under a key of the request; numbers by their
// value whatever their kind, a boolean as 1 or 0), else for a refusal the
// oldest that names none of them, for a success answer the oldest still
// awaiting whatever its values say (a connection answers in the order sent),
// whichever screen (or none) sent it; but a receipt's success answer ("eps")
// takes only the send it names, otherwise none. An answer takes its request
// out at its dispatch; a wait ends on it only when it awaits that request.
// One that matches no request takes none and ends no wait of a request. The
// receipts judge their answers on their own book, from what had been sent at
// each answer's dispatch (ReceiptBook; judgedAsDispatched), not on the
// request the record gave.
//
// Threads: the free functions run on any thread. The dispatch calls
// takeSend (through AnswerCodeScope::takeFor) on the host's network thread at
// every answer, the waits call matchSend and answeredSend on the GL thread.
// The record of sends guards itself (SentRecord's lock), a request leaves it
// once (SentRecord::take: when another thread took the match first, takeSend
// tries the next), and the answer being read (AnswerCodeScope) is the calling
// thread's own. AwaitedRequests belongs to one wait: GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/Notice.h"

namespace error_answer {

inline constexpr const char* kAnswerCodeKey = "answer_cmd";
// The order of the request an error notification's answer took (SentRequest::order).
inline constexpr const char* kAnswerSendKey = "answer_send";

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

// The request still awaiting its answer that an answer of the code with
// these values answers; false when none. With soFar, also what had been sent
// under the code, read in one instant with the requests matched.
bool matchSend(const std::string& code, const engine::ValueMap& values, SentRequest& found,
               SentSoFar* soFar = nullptr);
// The same, taken out of the record: it awaits no answer any more. With
// soFar, also what had been sent under the code at the reading the match was
// made on (the dispatch's instant), whether or not a request was taken.
bool takeSend(const std::string& code, const engine::ValueMap& values, SentRequest& found,
              SentSoFar* soFar = nullptr);
// An answer of this code (a receipt's, the code whose success answer takes
// only the send it names) is judged on what had been sent under its code at
// its dispatch: the dispatch keeps that for its reading
// (AnswerCodeScope::sentAtDispatch).
bool judgedAsDispatched(const std::string& code);
// The request the answer of the code being read on this thread took at its
// dispatch; outside such a reading, the one the record matches now, taken.
// False when it answers none.
bool answeredSend(const std::string& code, const engine::ValueMap& values, SentRequest& found);

// The requests one wait stands for. GL thread only.
class AwaitedRequests {
public:
    AwaitedRequests() = default;
    AwaitedRequests(const AwaitedRequests&) = delete;
    AwaitedRequests& operator=(const AwaitedRequests&) = delete;

    // Runs send and awaits, besides those already awaited, every request it
    // sent through the game-server client.
    void send(const std::function<void()>& send);
    void add(const SentRequest& request);
    // Awaits the first request of the command sent with an order of at least
    // since whose values hold these, once it goes.
    void addNext(const std::string& command, uint64_t since, const engine::ValueMap& values = engine::ValueMap());
    // The awaited requests still to go that went, read from the record.
    void resolve();
    // The error notification answers one of the awaited requests.
    bool endedBy(const engine::Notice& object) const;
    // An answer (or refusal) of the code with these values answers one of
    // the awaited requests (see matchSend).
    bool answeredBy(const std::string& code, const engine::ValueMap* values) const;
    // The request is one of the awaited.
    bool awaits(const SentRequest& request) const;
    // Every awaited request went, and none still awaits its answer in the
    // record: the connection they went on ended (or their answers were taken,
    // not read yet). False while one is still to go.
    bool goneWithConnection() const;
    void clear();
    const std::vector<std::string>& commands() const { return commands_; }
    const std::vector<SentRequest>& requests() const { return requests_; }

private:
    struct Next {
        std::string command;
        uint64_t since = 0;
        engine::ValueMap values;
    };
    void addCommand(const std::string& command);
    std::vector<std::string> commands_;
    std::vector<SentRequest> requests_;
    std::vector<Next> next_;
};

}  // namespace error_answer
