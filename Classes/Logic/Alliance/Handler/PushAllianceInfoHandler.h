#pragma once
// The server's push of the alliance and membership records ("pai"): each of "alliance_info" and
// "alliance_member_info" that is present is stored and announced with that record as object
// ("ui_alliance_info_updated", "ui_alliance_member_info_updated"). A push waits for nobody: an error posts
// nothing here. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushAllianceInfoHandler : public AnswerHandler<PushAllianceInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushAllianceInfoHandler>;
    PushAllianceInfoHandler() = default;
};
