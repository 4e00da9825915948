#pragma once
// The answer to the player's own applications ("egaabs"): the answer is read as one page of the list and
// "ui_get_alliance_applicannt_by_self" posted bare. A refusal posts "ui_get_alliance_applicannt_by_self_error"
// with the answer. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceMyApplicationHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceMyApplicationHandler> getInstance();

    GetAllianceMyApplicationHandler(const GetAllianceMyApplicationHandler&) = delete;
    GetAllianceMyApplicationHandler& operator=(const GetAllianceMyApplicationHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceMyApplicationHandler();

private:
    GetAllianceMyApplicationHandler() = default;
};
