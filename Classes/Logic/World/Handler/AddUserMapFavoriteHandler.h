#pragma once
// The answer to "aumf", a bookmark the player added: a true "flag" confirms
// the addition, merges "map_favorite" into the world store and posts
// "ui_set_world_map_favorite_ok" with the answer. A false or missing "flag",
// or an error, is a refusal: the addition is undone in the store and nothing
// is posted. Registered under "aumf".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AddUserMapFavoriteHandler : public AnswerHandler<AddUserMapFavoriteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AddUserMapFavoriteHandler>;
    AddUserMapFavoriteHandler() = default;
};
