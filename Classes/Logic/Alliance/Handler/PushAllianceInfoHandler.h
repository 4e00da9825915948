#pragma once
// The server's push of the alliance and membership records ("pai"): each of "alliance_info" and
// "alliance_member_info" that is present is stored and announced with that record as object
// ("ui_alliance_info_updated", "ui_alliance_member_info_updated"). A push waits for nobody: an error posts
// nothing here. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushAllianceInfoHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<PushAllianceInfoHandler> getInstance();

    PushAllianceInfoHandler(const PushAllianceInfoHandler&) = delete;
    PushAllianceInfoHandler& operator=(const PushAllianceInfoHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~PushAllianceInfoHandler();

private:
    PushAllianceInfoHandler() = default;
};
