#pragma once
// The casino information ("egcin"): rebuilds the casino descriptions and the
// casino state from the answer and posts "ui_casino_event_update".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetCasinoInfoHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetCasinoInfoHandler> getInstance();

    GetCasinoInfoHandler(const GetCasinoInfoHandler&) = delete;
    GetCasinoInfoHandler& operator=(const GetCasinoInfoHandler&) = delete;
    virtual ~GetCasinoInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetCasinoInfoHandler() = default;
};
