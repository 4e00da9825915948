#pragma once
// A shop item starred ("esfai"): the answer's "favorite_item_list" is the new
// set and replaces the stored one; then
// "ui_favorite_alliance_item_list_updated" and "ui_subscribe_alliance_item_ok"
// are posted bare. A refusal posts "ui_subscribe_alliance_item_error" with
// the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SubscribeFavoriteAllianceItemHandler : public AnswerHandler<SubscribeFavoriteAllianceItemHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SubscribeFavoriteAllianceItemHandler>;
    SubscribeFavoriteAllianceItemHandler() = default;
};
