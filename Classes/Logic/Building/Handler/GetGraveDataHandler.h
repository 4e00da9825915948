#pragma once
// The grave of a player ("egci"): stores the heroes that player killed and
// lost under the scalar "target_uid" read as text, and posts
// "building_ui_grave_data_updated" with the answer. An answer whose
// "target_uid" is missing or not scalar is ignored.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetGraveDataHandler : public AnswerHandler<GetGraveDataHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetGraveDataHandler>;
    GetGraveDataHandler() = default;
};
