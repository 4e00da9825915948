#pragma once
// The answer to a pin code change ("espc"): reports the verdict.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SetPinCodeHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SetPinCodeHandler> getInstance();

    SetPinCodeHandler() = default;
    SetPinCodeHandler(const SetPinCodeHandler&) = delete;
    SetPinCodeHandler& operator=(const SetPinCodeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SetPinCodeHandler();
};
