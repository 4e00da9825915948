#pragma once
// The answer to a page of the alliance's comments ("egacl"): with "list" the page is read and
// "ui_get_alliance_comment_list_ok" posted bare; without, nothing. A refusal posts
// "ui_get_alliance_comment_list_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceCommentListHandler : public AnswerHandler<GetAllianceCommentListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceCommentListHandler>;
    GetAllianceCommentListHandler() = default;
};
