#pragma once
// The server's push of the accounts confirmed as bound to the player
// ("prce"): keeps the bound e-mail and Facebook id on the device, then tells
// the screens in every case.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushRegisterConfirmEmailHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<PushRegisterConfirmEmailHandler> getInstance();

    PushRegisterConfirmEmailHandler() = default;
    PushRegisterConfirmEmailHandler(const PushRegisterConfirmEmailHandler&) = delete;
    PushRegisterConfirmEmailHandler& operator=(const PushRegisterConfirmEmailHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~PushRegisterConfirmEmailHandler();
};
