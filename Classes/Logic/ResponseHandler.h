#pragma once
// Base of every handler of a game-server response or push. The dispatch
// registry calls handle() with the message's "params" on the thread that
// delivered the message. handle() does what every response shares: it offers
// "timestamp" to the player's server clock (server_stamp, with the delivery it came in), sends the latency reports
// ("request_performance", "android_performance"), passes the integer
// "response_status" (0 when absent) to doHandle() and finally posts
// "app_heartbeat_updated" to the GL thread.
//
// doHandle() hands the response to a closure for the GL thread: it shares the
// message when the params are those of a message being dispatched shared
// (SharedParamsScope), else it copies them once; there a
// response without "response_status" or with 200 reaches onSuccess(), any
// other status onError(). After onError(), 300 posts "user_data_error" and
// 400 or 500 "logic_error_message" on the engine's notification centre, with
// the response's value map as the object; when the response came through the
// dispatch, that map also names the answer's code under "answer_cmd" (see
// Logic/ErrorAnswer.h). Without a running director the response is dropped. AsyncResponseHandler decides on the delivering thread.
//
// Handlers are owned through shared pointers made for their concrete class,
// so the base's destructor is protected and not virtual. A handler outlives
// the closures it queues (instances live until exit).
//
// Threads: handle() and doHandle() run on the delivering thread (the host's
// network thread for the game server's messages), onSuccess() and onError()
// on the GL thread, AsyncResponseHandler's on the delivering thread. The base
// keeps no state of its own; the scopes below are each thread's own, and
// what handle() touches guards itself (the record of sends, the server
// clock, the UI queue, the scheduler's GL-thread queue).

#include <cstdint>
#include <memory>
#include <string>

#include "Plugin/SFSClient.h"
#include "base/Value.h"

// While alive on a thread, names the params of one message and the owner that
// keeps them alive and unchanged: a hand-over of exactly those params to the
// GL thread shares the owner instead of copying them. Scopes nest.
class SharedParamsScope {
public:
    SharedParamsScope(std::shared_ptr<const void> owner, const engine::ValueMap* params);
    ~SharedParamsScope();
    SharedParamsScope(const SharedParamsScope&) = delete;
    SharedParamsScope& operator=(const SharedParamsScope&) = delete;

    // The params shared with their owner when they are those of the
    // innermost scope of this thread; null otherwise.
    static std::shared_ptr<const engine::ValueMap> find(const engine::ValueMap& params);

private:
    std::shared_ptr<const void> owner_;
    const engine::ValueMap* params_;
    SharedParamsScope* outer_;
};

// While alive on a thread, names the code of the message being dispatched
// ("ettc"), for the error notifications of its response, and the delivery it
// came in (ExtensionHandler): the messages of one answer share it. Scopes nest.
class AnswerCodeScope {
public:
    explicit AnswerCodeScope(std::string code, uint64_t delivery = 0);
    // The reading of an answer whose request was taken at its dispatch (none
    // when its order is 0), with what had been sent under its code then when kept.
    AnswerCodeScope(std::string code, const SentRequest& taken, std::shared_ptr<const SentSoFar> sent = nullptr);
    ~AnswerCodeScope();
    AnswerCodeScope(const AnswerCodeScope&) = delete;
    AnswerCodeScope& operator=(const AnswerCodeScope&) = delete;

    // The code of the innermost scope of this thread; empty outside any.
    static std::string current();
    // The innermost scope's own number, one for each answer read; 0 outside any.
    static uint64_t currentAnswer();
    // The delivery of the innermost scope's message; 0 outside any or when it
    // came in none (each message then an answer of its own).
    static uint64_t currentDelivery();
    // The request the innermost scope's answer answers, taken out of the
    // record once for the scope (error_answer::takeSend); null for none.
    static const SentRequest* takeFor(const engine::ValueMap& params);
    // The request taken for the innermost scope; null for none or not yet.
    static const SentRequest* currentSend();
    // What had been sent under its code as the innermost scope's answer took
    // its request (read under the record's lock with the take), for the codes
    // judged so (error_answer::judgedAsDispatched); null otherwise.
    static std::shared_ptr<const SentSoFar> sentAtDispatch();

private:
    std::string code_;
    uint64_t answer_;
    uint64_t delivery_;
    AnswerCodeScope* outer_;
    bool took_ = false;
    SentRequest taken_;
    std::shared_ptr<const SentSoFar> sent_;
};

class ResponseHandler : public std::enable_shared_from_this<ResponseHandler> {
public:
    // Common entry for every message; params are valid only during the call.
    virtual void handle(const engine::ValueMap& params);
    virtual void onSuccess(const engine::ValueMap& params) = 0;
    virtual void onError(int status, const engine::ValueMap& params) = 0;
    // Status dispatch on the GL thread.
    virtual void doHandle(int status, const engine::ValueMap& params);

protected:
    ResponseHandler() = default;
    ResponseHandler(const ResponseHandler&) = default;
    ResponseHandler& operator=(const ResponseHandler&) = default;
    ~ResponseHandler() = default;

    // The status rule shared by both variants: a response without
    // "response_status" or with 200 goes to onSuccess, any other to onError.
    // Returns the notice to post after onError, or null for none.
    const char* dispatch(int status, const engine::ValueMap& params);
    // The object of an error notification: a copy of the response naming the
    // answer's code when it is known.
    static engine::ValueMap errorObject(const engine::ValueMap& params, const std::string& answerCode,
                                        uint64_t takenOrder = 0);
};
