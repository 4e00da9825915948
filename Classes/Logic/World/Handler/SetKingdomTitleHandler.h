#pragma once
// The answer to "skt", a kingdom title granted: the "kingdom_title_list"
// becomes the titles of the answer's "server_id" kingdom (the player's own
// without one) and "ui_set_kingdom_title_ok" is posted with the answer.
// Nothing without the list or for a kingdom whose war data the store lacks.
// Registered under "eskt".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SetKingdomTitleHandler : public AnswerHandler<SetKingdomTitleHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SetKingdomTitleHandler>;
    SetKingdomTitleHandler() = default;
};
