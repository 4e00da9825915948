#pragma once
// The answer to "uumf", a bookmark the player changed: a true "flag"
// confirms the change, merges "map_favorite" and posts
// "ui_set_world_map_favorite_ok" with the answer. A false or missing "flag",
// or an error, is a refusal: the bookmark goes back to what the server last
// said of it and nothing is posted. Registered under "uumf".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class UpdateUserMapFavoriteHandler : public ResponseHandler {
public:
    static std::shared_ptr<UpdateUserMapFavoriteHandler> getInstance();

    UpdateUserMapFavoriteHandler(const UpdateUserMapFavoriteHandler&) = delete;
    UpdateUserMapFavoriteHandler& operator=(const UpdateUserMapFavoriteHandler&) = delete;
    virtual ~UpdateUserMapFavoriteHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    UpdateUserMapFavoriteHandler() = default;
};
