#pragma once
// The answer to a written comment ("ewac"), a refreshed comment page: with "list" the page is read,
// "ui_get_alliance_comment_list_ok" and then "ui_write_alliance_comment_ok" are posted bare and the info and
// sound events queued with the answer; without "list", nothing. A refusal posts
// "ui_write_alliance_comment_error" with the answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class WriteAllianceCommentHandler : public AnswerHandler<WriteAllianceCommentHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<WriteAllianceCommentHandler>;
    WriteAllianceCommentHandler() = default;
};
