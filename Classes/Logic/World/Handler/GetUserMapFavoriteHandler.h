#pragma once
// The answer to "gumf", the player's bookmark list: its "map_favorite" is
// merged into the world store (bookmarks it does not list stay) and
// "ui_get_world_map_favorite_ok" is posted with the answer. Without
// "map_favorite" nothing happens. Registered under "egumf".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetUserMapFavoriteHandler : public AnswerHandler<GetUserMapFavoriteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetUserMapFavoriteHandler>;
    GetUserMapFavoriteHandler() = default;
};
