#pragma once
// The answer to "aumf", a bookmark the player added: a true "flag" confirms
// the addition, merges "map_favorite" into the world store and posts
// "ui_set_world_map_favorite_ok" with the answer. A false or missing "flag",
// or an error, is a refusal: the addition is undone in the store and nothing
// is posted. Registered under "aumf".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AddUserMapFavoriteHandler : public ResponseHandler {
public:
    static std::shared_ptr<AddUserMapFavoriteHandler> getInstance();

    AddUserMapFavoriteHandler(const AddUserMapFavoriteHandler&) = delete;
    AddUserMapFavoriteHandler& operator=(const AddUserMapFavoriteHandler&) = delete;
    virtual ~AddUserMapFavoriteHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    AddUserMapFavoriteHandler() = default;
};
