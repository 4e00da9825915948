#pragma once
// A claimed gift ("eagr"): with "gift_item" the gift level, experience and
// maximum are set (0 for a missing key), the stored gift of that item's "id"
// re-reads it (an unknown gift is not added), "ui_alliance_gift_reward_ok" is
// posted with the answer and "ui_info_event" and "ui_sound_event" queued with
// {"name": "ui_alliance_gift_reward_ok", "data": the answer}. A refusal posts
// "ui_alliance_gift_reward_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AllianceGiftRewardHandler : public ResponseHandler {
public:
    static std::shared_ptr<AllianceGiftRewardHandler> getInstance();

    AllianceGiftRewardHandler(const AllianceGiftRewardHandler&) = delete;
    AllianceGiftRewardHandler& operator=(const AllianceGiftRewardHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~AllianceGiftRewardHandler();

private:
    AllianceGiftRewardHandler() = default;
};
