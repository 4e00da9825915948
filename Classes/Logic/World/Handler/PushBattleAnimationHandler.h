#pragma once
// The push "pba", a battle on the map: "world_push_battle_animation" is
// posted with the push for the map's animation layer, then its info and sound
// events follow. An error push posts "ui_march_error" with the push, as a
// refused march does. Registered under "pba".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushBattleAnimationHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushBattleAnimationHandler> getInstance();

    PushBattleAnimationHandler(const PushBattleAnimationHandler&) = delete;
    PushBattleAnimationHandler& operator=(const PushBattleAnimationHandler&) = delete;
    virtual ~PushBattleAnimationHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushBattleAnimationHandler() = default;
};
