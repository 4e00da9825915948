#pragma once
// The answer to approving or removing a guide ("emag"): with "alliance_guide_list" the guide page is read;
// "ui_manage_alliance_guide_ok" is always posted bare. A refusal posts "ui_manage_alliance_guide_error" with the
// answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ManageAllianceGuideHandler : public AnswerHandler<ManageAllianceGuideHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ManageAllianceGuideHandler>;
    ManageAllianceGuideHandler() = default;
};
