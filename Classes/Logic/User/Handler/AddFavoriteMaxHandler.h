#pragma once
// The push "pfmu": the player's new bookmark cap. The player takes
// "favorite_max" and "ui_favorite_max_update" is posted; without the key
// nothing changes. onError does nothing. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AddFavoriteMaxHandler : public AnswerHandler<AddFavoriteMaxHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AddFavoriteMaxHandler>;
    AddFavoriteMaxHandler() = default;
};
