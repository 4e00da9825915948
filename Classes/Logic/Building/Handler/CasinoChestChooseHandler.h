#pragma once
// A chosen casino chest ("eccc"): takes the "casino_item" description when
// present and posts "ui_casino_chest_choose_update"; the casino state stays.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CasinoChestChooseHandler : public AnswerHandler<CasinoChestChooseHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CasinoChestChooseHandler>;
    CasinoChestChooseHandler() = default;
};
