#pragma once
// Claimed or expired gifts cleared ("ecag"): with "list" every stored gift
// is replaced by the list's, the gift level and experience stay, and
// "ui_cleanup_alliance_gift_ok" is posted bare. A refusal posts
// "ui_cleanup_alliance_gift_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CleanUpAllianceGiftHandler : public AnswerHandler<CleanUpAllianceGiftHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CleanUpAllianceGiftHandler>;
    CleanUpAllianceGiftHandler() = default;
};
