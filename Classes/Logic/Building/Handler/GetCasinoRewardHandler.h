#pragma once
// A casino draw ("ecre"): takes the "casino_item" description when present,
// reads the casino state and posts "ui_casino_reward_update" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetCasinoRewardHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetCasinoRewardHandler> getInstance();

    GetCasinoRewardHandler(const GetCasinoRewardHandler&) = delete;
    GetCasinoRewardHandler& operator=(const GetCasinoRewardHandler&) = delete;
    virtual ~GetCasinoRewardHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetCasinoRewardHandler() = default;
};
