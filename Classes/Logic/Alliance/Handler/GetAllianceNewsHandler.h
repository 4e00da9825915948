#pragma once
// The answer to the alliance news ("egan"): the answer's "news_list" replaces all news (none without it) and
// "ui_get_alliance_news" is posted bare. A refusal posts "ui_get_alliance_news_error" with the answer. GL thread
// (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceNewsHandler : public AnswerHandler<GetAllianceNewsHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceNewsHandler>;
    GetAllianceNewsHandler() = default;
};
