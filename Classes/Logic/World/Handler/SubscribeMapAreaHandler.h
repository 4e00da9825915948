#pragma once
// The answer to "sma": nothing beyond the base's own handling (the server's
// clock, the notices of an error status). Registered under "esma".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SubscribeMapAreaHandler : public ResponseHandler {
public:
    static std::shared_ptr<SubscribeMapAreaHandler> getInstance();

    SubscribeMapAreaHandler(const SubscribeMapAreaHandler&) = delete;
    SubscribeMapAreaHandler& operator=(const SubscribeMapAreaHandler&) = delete;
    virtual ~SubscribeMapAreaHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    SubscribeMapAreaHandler() = default;
};
