#pragma once
// The starred shop items ("egfail"): with "favorite_item_list" the stored
// set is replaced, then "ui_favorite_alliance_item_list_updated" is posted
// bare. A refusal posts "ui_get_favorite_alliance_item_list_error" with the
// answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetFavoriteAllianceItemListHandler : public AnswerHandler<GetFavoriteAllianceItemListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetFavoriteAllianceItemListHandler>;
    GetFavoriteAllianceItemListHandler() = default;
};
