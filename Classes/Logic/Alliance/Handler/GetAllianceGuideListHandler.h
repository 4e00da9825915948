#pragma once
// The answer to a page of the alliance's guides ("egagl"): with "alliance_guide_list" the guide page is read;
// "ui_get_alliance_guide_list_ok" is always posted bare. A refusal posts "ui_get_alliance_guide_list_error" with
// the answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceGuideListHandler : public AnswerHandler<GetAllianceGuideListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceGuideListHandler>;
    GetAllianceGuideListHandler() = default;
};
