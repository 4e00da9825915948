#pragma once
// The answer to "mm", the player's own city move: "world_move_city_ok" is
// posted with the answer (its observers move the city in the player state),
// then, when the move used an item ("item_id"), the info event and the
// sound event "ui_use_item_ok" (the sound's data null), then the info and
// sound events "world_move_city_ok" with the answer. Registered under "emm".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class MoveCityHandler : public AnswerHandler<MoveCityHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<MoveCityHandler>;
    MoveCityHandler() = default;
};
