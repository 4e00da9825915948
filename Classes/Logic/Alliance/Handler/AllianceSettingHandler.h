#pragma once
// The answer to the alliance settings ("eas"): posts "ui_change_alliance_setting_ok" with the answer only when
// it holds "flag"; nothing is stored here. A refusal posts "ui_change_alliance_setting_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AllianceSettingHandler : public AnswerHandler<AllianceSettingHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AllianceSettingHandler>;
    AllianceSettingHandler() = default;
};
