#pragma once
// The push "ppower": the lord's new power. The player's own lord record takes
// "power" (64-bit) and "ui_lord_info_updated" is posted; without "power" or
// before the record exists nothing changes.
// onError does nothing. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushPowerHandler : public AnswerHandler<PushPowerHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushPowerHandler>;
    PushPowerHandler() = default;
};
