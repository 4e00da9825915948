#pragma once
// The watchtower's alarm page ("eost"): the alarm list reads the answer, then
// "ui_tower_data_updated".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class TowerDataHandler : public AnswerHandler<TowerDataHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<TowerDataHandler>;
    TowerDataHandler() = default;
};
