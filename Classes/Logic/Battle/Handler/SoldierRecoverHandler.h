#pragma once
// The answer to a healing order: stores the healing queue and the hospital,
// announces them, and raises "ui_healing_inconsistent" when fewer soldiers
// were taken into healing than asked for.
// Registered under "esr". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SoldierRecoverHandler : public AnswerHandler<SoldierRecoverHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SoldierRecoverHandler>;
    SoldierRecoverHandler() = default;
};
