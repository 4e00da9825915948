#pragma once
// The answer to a page of the alliance's guides ("egagl"): with "alliance_guide_list" the guide page is read;
// "ui_get_alliance_guide_list_ok" is always posted bare. A refusal posts "ui_get_alliance_guide_list_error" with
// the answer. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceGuideListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceGuideListHandler> getInstance();

    GetAllianceGuideListHandler(const GetAllianceGuideListHandler&) = delete;
    GetAllianceGuideListHandler& operator=(const GetAllianceGuideListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceGuideListHandler();

private:
    GetAllianceGuideListHandler() = default;
};
