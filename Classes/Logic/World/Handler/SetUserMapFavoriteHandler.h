#pragma once
// A bookmark list the server sends under "esumf": with "map_favorite" and a
// true "flag" the list is merged into the world store and
// "ui_set_world_map_favorite_ok" is posted with the answer; otherwise
// nothing happens. Registered under "esumf".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SetUserMapFavoriteHandler : public ResponseHandler {
public:
    static std::shared_ptr<SetUserMapFavoriteHandler> getInstance();

    SetUserMapFavoriteHandler(const SetUserMapFavoriteHandler&) = delete;
    SetUserMapFavoriteHandler& operator=(const SetUserMapFavoriteHandler&) = delete;
    virtual ~SetUserMapFavoriteHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    SetUserMapFavoriteHandler() = default;
};
