#pragma once
// The answer to "bfc": "ui_bounty_for_capture_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BountyForCaptureHandler : public ResponseHandler {
public:
    static std::shared_ptr<BountyForCaptureHandler> getInstance();

    BountyForCaptureHandler(const BountyForCaptureHandler&) = delete;
    BountyForCaptureHandler& operator=(const BountyForCaptureHandler&) = delete;
    virtual ~BountyForCaptureHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    BountyForCaptureHandler() = default;
};
