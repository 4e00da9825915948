#pragma once
// The answer to a written guide ("ewag"): with "alliance_guide_list" the guide page is read;
// "ui_write_alliance_guide_ok" and then "ui_get_alliance_guide_list_ok" are always posted bare. A refusal posts
// "ui_write_alliance_guide_error" with the answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class WriteAllianceGuideHandler : public AnswerHandler<WriteAllianceGuideHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<WriteAllianceGuideHandler>;
    WriteAllianceGuideHandler() = default;
};
