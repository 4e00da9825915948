#pragma once
// The answer to a change of the pin code's expiry ("espet"): reports the verdict;
// an answer without "status" is accepted.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SetPinCodeExpireHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SetPinCodeExpireHandler> getInstance();

    SetPinCodeExpireHandler() = default;
    SetPinCodeExpireHandler(const SetPinCodeExpireHandler&) = delete;
    SetPinCodeExpireHandler& operator=(const SetPinCodeExpireHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SetPinCodeExpireHandler();
};
