#pragma once
// The server's push of the accounts confirmed as bound to the player
// ("prce"): keeps the bound e-mail and Facebook id on the device, then tells
// the screens in every case.
// One instance, registered by the account manager; runs on the GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushRegisterConfirmEmailHandler : public AnswerHandler<PushRegisterConfirmEmailHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushRegisterConfirmEmailHandler>;
    PushRegisterConfirmEmailHandler() = default;
};
