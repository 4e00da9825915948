#pragma once
// The answer to a burn-up: the stored building is gone (status -1); a building
// the client does not know asks for a reload ("user_data_error").
// Registered under "ebbu".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuildingBurnUpHandler : public AnswerHandler<BuildingBurnUpHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuildingBurnUpHandler>;
    BuildingBurnUpHandler() = default;
};
