#pragma once
// The reinforcements stationed in the player's city ("eoe"): the whole answer
// replaces the embassy record, then "ui_get_alliance_reinforce_list_ok" is
// posted with the answer. A refusal posts
// "ui_get_alliance_reinforce_list_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class OpenEmbassyHandler : public AnswerHandler<OpenEmbassyHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<OpenEmbassyHandler>;
    OpenEmbassyHandler() = default;
};
