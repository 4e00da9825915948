#pragma once
// The server's push that the stronghold went up a level ("psl"): posts
// "building_ui_stronghold_levelup" with the push; nothing is stored.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushStrongholdLevelupHandler : public AnswerHandler<PushStrongholdLevelupHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushStrongholdLevelupHandler>;
    PushStrongholdLevelupHandler() = default;
};
