#pragma once
// A shop item unstarred ("eufai"): the answer's "favorite_item_list" is the
// new set and replaces the stored one; then
// "ui_favorite_alliance_item_list_updated" and
// "ui_unsubscribe_alliance_item_ok" are posted bare. A refusal posts
// "ui_unsubscribe_alliance_item_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class UnsubscribeFavoriteAllianceItemHandler : public ResponseHandler {
public:
    static std::shared_ptr<UnsubscribeFavoriteAllianceItemHandler> getInstance();

    UnsubscribeFavoriteAllianceItemHandler(const UnsubscribeFavoriteAllianceItemHandler&) = delete;
    UnsubscribeFavoriteAllianceItemHandler& operator=(const UnsubscribeFavoriteAllianceItemHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~UnsubscribeFavoriteAllianceItemHandler();

private:
    UnsubscribeFavoriteAllianceItemHandler() = default;
};
