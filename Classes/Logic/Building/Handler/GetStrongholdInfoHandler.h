#pragma once
// The stronghold information ("egshi"): barracks, traps, hospital and the
// embassy's reinforcements, each when present, then
// "ui_get_stronghold_info_ok". The embassy map updates the city's
// reinforcement record of the alliance data in place.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetStrongholdInfoHandler : public AnswerHandler<GetStrongholdInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetStrongholdInfoHandler>;
    GetStrongholdInfoHandler() = default;
};
