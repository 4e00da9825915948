#pragma once
// The prison list of a player ("egcal"): replaces the held prisoners and
// posts "building_ui_prison_data_updated" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>
#include <string>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetCaptureListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetCaptureListHandler> getInstance();

    GetCaptureListHandler(const GetCaptureListHandler&) = delete;
    GetCaptureListHandler& operator=(const GetCaptureListHandler&) = delete;
    virtual ~GetCaptureListHandler();

    void handle(const engine::ValueMap& params) override;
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
    GetCaptureListHandler() = default;
};
