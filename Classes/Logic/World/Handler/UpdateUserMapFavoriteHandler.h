#pragma once
// The answer to "uumf", a bookmark the player changed: a true "flag"
// confirms the change, merges "map_favorite" and posts
// "ui_set_world_map_favorite_ok" with the answer. A false or missing "flag",
// or an error, is a refusal: the bookmark goes back to what the server last
// said of it and nothing is posted. Registered under "uumf".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class UpdateUserMapFavoriteHandler : public AnswerHandler<UpdateUserMapFavoriteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<UpdateUserMapFavoriteHandler>;
    UpdateUserMapFavoriteHandler() = default;
};
