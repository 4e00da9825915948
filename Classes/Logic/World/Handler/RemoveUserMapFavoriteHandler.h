#pragma once
// The answer to "rumf", a bookmark the player removed (the store dropped it
// when the removal went out): a true "flag" confirms the removal, merges
// "map_favorite" (a bookmark it still lists comes back) and posts
// "ui_set_world_map_favorite_ok" with the answer. A false or missing "flag",
// or an error, is a refusal: the bookmark is put back in the store and
// nothing is posted. Registered under "rumf".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class RemoveUserMapFavoriteHandler : public AnswerHandler<RemoveUserMapFavoriteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<RemoveUserMapFavoriteHandler>;
    RemoveUserMapFavoriteHandler() = default;
};
