#pragma once
// The answer to dismissing the alliance ("ead"): posts "ui_dismiss_alliance_ok" with the answer only when it
// holds "flag"; nothing is stored here. A refusal posts "ui_dismiss_alliance_error" with the answer. GL thread
// (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DismissAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<DismissAllianceHandler> getInstance();

    DismissAllianceHandler(const DismissAllianceHandler&) = delete;
    DismissAllianceHandler& operator=(const DismissAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~DismissAllianceHandler();

private:
    DismissAllianceHandler() = default;
};
