#pragma once
// The answer "egu" to a player's profile request: the answer is the profile
// (keyed by its "target_id"); it is stored (GameUser::addLordInfo) and
// "ui_lord_info_updated" is posted without an object. An answer without a
// usable "target_id" stores nothing and still posts, so a waiting screen
// stops waiting. A refusal posts "ui_get_lord_info_error" with the answer.
// GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetLordInfoHandler : public AnswerHandler<GetLordInfoHandler> {
public:
    static constexpr const char* kError = "ui_get_lord_info_error";

    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetLordInfoHandler>;
    GetLordInfoHandler() = default;
};
