#pragma once
// The push "pfmu": the player's new bookmark cap. The player takes
// "favorite_max" and "ui_favorite_max_update" is posted; without the key
// nothing changes. onError does nothing. GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AddFavoriteMaxHandler : public ResponseHandler {
public:
    static std::shared_ptr<AddFavoriteMaxHandler> getInstance();

    AddFavoriteMaxHandler(const AddFavoriteMaxHandler&) = delete;
    AddFavoriteMaxHandler& operator=(const AddFavoriteMaxHandler&) = delete;
    virtual ~AddFavoriteMaxHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    AddFavoriteMaxHandler() = default;
};
