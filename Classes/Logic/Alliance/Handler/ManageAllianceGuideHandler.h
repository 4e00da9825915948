#pragma once
// The answer to approving or removing a guide ("emag"): with "alliance_guide_list" the guide page is read;
// "ui_manage_alliance_guide_ok" is always posted bare. A refusal posts "ui_manage_alliance_guide_error" with the
// answer. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ManageAllianceGuideHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<ManageAllianceGuideHandler> getInstance();

    ManageAllianceGuideHandler(const ManageAllianceGuideHandler&) = delete;
    ManageAllianceGuideHandler& operator=(const ManageAllianceGuideHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~ManageAllianceGuideHandler();

private:
    ManageAllianceGuideHandler() = default;
};
