#pragma once
// The answer to one alliance's record ("egai"): with "alliance" the record is stored and
// "ui_get_alliance_info_ok" posted with the answer (its record names the alliance); without, nothing. A refusal posts "ui_get_alliance_info_error" with the
// answer. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceInfoHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceInfoHandler> getInstance();

    GetAllianceInfoHandler(const GetAllianceInfoHandler&) = delete;
    GetAllianceInfoHandler& operator=(const GetAllianceInfoHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceInfoHandler();

private:
    GetAllianceInfoHandler() = default;
};
