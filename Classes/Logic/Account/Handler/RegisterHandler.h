#pragma once
// The answer to a registration ("erfg"): the device keeps the registered
// e-mail and password digest only when the server accepted them.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class RegisterHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<RegisterHandler> getInstance();

    RegisterHandler() = default;
    RegisterHandler(const RegisterHandler&) = delete;
    RegisterHandler& operator=(const RegisterHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~RegisterHandler();
};
