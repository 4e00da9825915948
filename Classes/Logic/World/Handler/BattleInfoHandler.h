#pragma once
// The push "pbi", a battle's outcome: with "battle_status", "loot" and
// "contents" it posts "world_battle_info_ok" with the push; otherwise
// nothing. Nothing is stored. Registered under "pbi".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BattleInfoHandler : public AnswerHandler<BattleInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BattleInfoHandler>;
    BattleInfoHandler() = default;
};
