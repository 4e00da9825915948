#pragma once
// The prison list of a player ("egcal"): replaces the held prisoners and
// posts "building_ui_prison_data_updated" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include <string>

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetCaptureListHandler : public AnswerHandler<GetCaptureListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; the asked target is
    // dropped and "building_ui_prison_data_failed" names it.
    void onError(int status, const engine::ValueMap& params) override;

    // The player whose list was asked for last: an answer about another
    // player never replaces the player's own prison.
    static void noteRequest(int serverId, const std::string& uid);
    // The list that asked gave up waiting: a later answer is no longer its.
    static void forgetRequest(int serverId, const std::string& uid);

private:
    friend class AnswerHandler<GetCaptureListHandler>;
    GetCaptureListHandler() = default;
};
