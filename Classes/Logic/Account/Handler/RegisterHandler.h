#pragma once
// The answer to a registration ("erfg"): the device keeps the registered
// e-mail and password digest only when the server accepted them.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class RegisterHandler : public AnswerHandler<RegisterHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<RegisterHandler>;
    RegisterHandler() = default;
};
