#pragma once
// A bookmark list the server sends under "esumf": with "map_favorite" and a
// true "flag" the list is merged into the world store and
// "ui_set_world_map_favorite_ok" is posted with the answer; otherwise
// nothing happens. Registered under "esumf".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SetUserMapFavoriteHandler : public AnswerHandler<SetUserMapFavoriteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SetUserMapFavoriteHandler>;
    SetUserMapFavoriteHandler() = default;
};
