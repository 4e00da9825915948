#pragma once
// The answer to an exchange of lots: every lot is freed, then the listed
// buildings mark theirs again.
// Registered under "ebep".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingExchangePositionHandler : public AnswerHandler<BuildingExchangePositionHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingExchangePositionHandler>;
    BuildingExchangePositionHandler() = default;
};
