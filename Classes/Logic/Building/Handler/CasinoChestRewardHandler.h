#pragma once
// A claimed casino chest reward ("eccr"): rebuilds the casino descriptions and
// state and posts "ui_casino_chest_reward_update" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CasinoChestRewardHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CasinoChestRewardHandler> getInstance();

    CasinoChestRewardHandler(const CasinoChestRewardHandler&) = delete;
    CasinoChestRewardHandler& operator=(const CasinoChestRewardHandler&) = delete;
    virtual ~CasinoChestRewardHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    CasinoChestRewardHandler() = default;
};
