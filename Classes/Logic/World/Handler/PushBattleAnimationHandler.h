#pragma once
// The push "pba", a battle on the map: "world_push_battle_animation" is
// posted with the push for the map's animation layer, then its info and sound
// events follow. An error push posts "ui_march_error" with the push, as a
// refused march does. Registered under "pba".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushBattleAnimationHandler : public AnswerHandler<PushBattleAnimationHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushBattleAnimationHandler>;
    PushBattleAnimationHandler() = default;
};
