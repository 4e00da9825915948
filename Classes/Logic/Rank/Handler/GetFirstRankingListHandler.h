#pragma once
// The answer to "gfrl": with a "list" that is a list, the first-ranked
// entries of its boards are stored and "ui_first_rank_list_updated" posted;
// otherwise nothing happens. A refusal posts "ui_first_rank_list_error".
// Registered under "egfrl".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetFirstRankingListHandler : public AnswerHandler<GetFirstRankingListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetFirstRankingListHandler>;
    GetFirstRankingListHandler() = default;
};
