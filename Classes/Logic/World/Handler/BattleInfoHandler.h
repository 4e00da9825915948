#pragma once
// The push "pbi", a battle's outcome: with "battle_status", "loot" and
// "contents" it posts "world_battle_info_ok" with the push; otherwise
// nothing. Nothing is stored. Registered under "pbi".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BattleInfoHandler : public ResponseHandler {
public:
    static std::shared_ptr<BattleInfoHandler> getInstance();

    BattleInfoHandler(const BattleInfoHandler&) = delete;
    BattleInfoHandler& operator=(const BattleInfoHandler&) = delete;
    virtual ~BattleInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    BattleInfoHandler() = default;
};
