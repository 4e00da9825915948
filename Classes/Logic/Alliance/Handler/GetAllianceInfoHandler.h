#pragma once
// The answer to one alliance's record ("egai"): with "alliance" the record is stored and
// "ui_get_alliance_info_ok" posted with the answer (its record names the alliance); without, nothing. A refusal posts "ui_get_alliance_info_error" with the
// answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceInfoHandler : public AnswerHandler<GetAllianceInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceInfoHandler>;
    GetAllianceInfoHandler() = default;
};
