#pragma once
// Routes every message of the game server ({"cmd": code, "params": map}) to the
// handler registered under its code. Responses and pushes are dispatched alike;
// a code has at most one handler and the last registration wins. Safe from any
// thread; the lock is never held while a handler runs, so a handler may add or
// remove handlers itself.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

class ResponseHandler;

class ExtensionHandler : public engine::RefCounted {
public:
    // The longest steady time between two messages of one delivery (handle).
    static constexpr int64_t kOneDeliveryGapMs = 20;

    // The process-wide instance, created once on first call from any thread.
    static ExtensionHandler* getInstance();

    ~ExtensionHandler() override;

    // Ignored for an empty code or a null handler; replaces any earlier handler
    // of the code.
    void addHandler(const std::string& code, std::shared_ptr<ResponseHandler> handler);
    // Ignored for an empty code; a code never registered is no error.
    void removeHandler(const std::string& code);
    // The codes that have a handler now, sorted.
    std::vector<std::string> registeredCodes();

    // Dispatches one message on the calling thread. Messages without "cmd" or
    // "params" or with an empty code are dropped without a word; "params" that
    // is not a map reaches the handler as an empty map. A code nobody handles
    // is dropped too, and logged the first time it comes ("ExtensionHandler no
    // handler for cmd %s"), so a server speaking a newer protocol is seen
    // without a line per message. A handler that throws is logged and the
    // message dropped. The messages a thread hands on one straight after
    // another, each beginning within kOneDeliveryGapMs of the steady reading
    // after the one before ended (the lines of one read of the connection:
    // the messages of one answer), are one delivery (AnswerCodeScope).
    virtual void handle(const engine::ValueMap& message);
    // The same for a message that stays alive and unchanged as long as it is
    // shared: a handler hands its params on to the GL thread without a copy.
    // Null or not a map: dropped.
    void handleShared(std::shared_ptr<const engine::Value> message);

private:
    ExtensionHandler();
    bool init();
    friend class engine::process_instance::Steps;  // runs the private init

    std::shared_ptr<ResponseHandler> findHandler(const std::string& code);
    void reportUnhandled(const std::string& code);
    void forgetReportedCodes();

    std::recursive_mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<ResponseHandler>> handlers_;
    // Codes already logged as unhandled; bounded, so a stream of made-up codes
    // cannot grow it without end.
    std::unordered_set<std::string> unhandledReported_;
};
