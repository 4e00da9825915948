#pragma once
// A shop item unstarred ("eufai"): the answer's "favorite_item_list" is the
// new set and replaces the stored one; then
// "ui_favorite_alliance_item_list_updated" and
// "ui_unsubscribe_alliance_item_ok" are posted bare. A refusal posts
// "ui_unsubscribe_alliance_item_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class UnsubscribeFavoriteAllianceItemHandler : public AnswerHandler<UnsubscribeFavoriteAllianceItemHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<UnsubscribeFavoriteAllianceItemHandler>;
    UnsubscribeFavoriteAllianceItemHandler() = default;
};
