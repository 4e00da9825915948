#pragma once
// A claimed gift ("eagr"): with "gift_item" the gift level, experience and
// maximum are set (0 for a missing key), the stored gift of that item's "id"
// re-reads it (an unknown gift is not added), "ui_alliance_gift_reward_ok" is
// posted with the answer and "ui_info_event" and "ui_sound_event" queued with
// {"name": "ui_alliance_gift_reward_ok", "data": the answer}. A refusal posts
// "ui_alliance_gift_reward_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AllianceGiftRewardHandler : public AnswerHandler<AllianceGiftRewardHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AllianceGiftRewardHandler>;
    AllianceGiftRewardHandler() = default;
};
