#pragma once
// The answer to "ukt", a kingdom title revoked: as the grant's answer, with
// "ui_unset_kingdom_title_ok". Registered under "eukt".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class UnSetKingdomTitleHandler : public AnswerHandler<UnSetKingdomTitleHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<UnSetKingdomTitleHandler>;
    UnSetKingdomTitleHandler() = default;
};
