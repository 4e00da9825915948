#pragma once
// The answer to a written guide ("ewag"): with "alliance_guide_list" the guide page is read;
// "ui_write_alliance_guide_ok" and then "ui_get_alliance_guide_list_ok" are always posted bare. A refusal posts
// "ui_write_alliance_guide_error" with the answer. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class WriteAllianceGuideHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<WriteAllianceGuideHandler> getInstance();

    WriteAllianceGuideHandler(const WriteAllianceGuideHandler&) = delete;
    WriteAllianceGuideHandler& operator=(const WriteAllianceGuideHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~WriteAllianceGuideHandler();

private:
    WriteAllianceGuideHandler() = default;
};
