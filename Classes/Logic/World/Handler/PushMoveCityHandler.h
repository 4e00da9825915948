#pragma once
// The push "pmc", another player's city moved: "world_other_move_city_ok"
// is posted with the push for the map's animation layer, then its info event
// follows (no sound event). Registered under "pmc".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushMoveCityHandler : public AnswerHandler<PushMoveCityHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushMoveCityHandler>;
    PushMoveCityHandler() = default;
};
