#pragma once
// The answer to "gopr": with the map "prize" the next prize is stored; with
// the map "prize_reward" too, "ui_get_online_prize_reward_ok" is posted with
// the reward and queued as an info event. A refusal posts
// "ui_online_prize_reward_error".
// GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetOnlinePrizeRewardHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetOnlinePrizeRewardHandler> getInstance();

    GetOnlinePrizeRewardHandler(const GetOnlinePrizeRewardHandler&) = delete;
    GetOnlinePrizeRewardHandler& operator=(const GetOnlinePrizeRewardHandler&) = delete;
    virtual ~GetOnlinePrizeRewardHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetOnlinePrizeRewardHandler() = default;
};
