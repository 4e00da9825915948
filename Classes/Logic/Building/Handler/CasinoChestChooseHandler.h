#pragma once
// A chosen casino chest ("eccc"): takes the "casino_item" description when
// present and posts "ui_casino_chest_choose_update"; the casino state stays.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CasinoChestChooseHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CasinoChestChooseHandler> getInstance();

    CasinoChestChooseHandler(const CasinoChestChooseHandler&) = delete;
    CasinoChestChooseHandler& operator=(const CasinoChestChooseHandler&) = delete;
    virtual ~CasinoChestChooseHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    CasinoChestChooseHandler() = default;
};
