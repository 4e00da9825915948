#pragma once
// The answer to "grl": with "type", the board's entries and the player's rank
// are stored (a missing list keeps the board) and "ui_rank_list_updated" is
// posted with the answer itself as the object; without "type" nothing happens.
// A refusal posts "ui_rank_list_error".
// Registered under "egrl".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetRankingListHandler : public AnswerHandler<GetRankingListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetRankingListHandler>;
    GetRankingListHandler() = default;
};
