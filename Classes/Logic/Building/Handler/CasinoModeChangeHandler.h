#pragma once
// A changed casino mode ("eccm"): rebuilds the casino descriptions and state
// and posts "ui_casino_mode_change_update".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CasinoModeChangeHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CasinoModeChangeHandler> getInstance();

    CasinoModeChangeHandler(const CasinoModeChangeHandler&) = delete;
    CasinoModeChangeHandler& operator=(const CasinoModeChangeHandler&) = delete;
    virtual ~CasinoModeChangeHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    CasinoModeChangeHandler() = default;
};
