#pragma once
// Claimed or expired gifts cleared ("ecag"): with "list" every stored gift
// is replaced by the list's, the gift level and experience stay, and
// "ui_cleanup_alliance_gift_ok" is posted bare. A refusal posts
// "ui_cleanup_alliance_gift_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CleanUpAllianceGiftHandler : public ResponseHandler {
public:
    static std::shared_ptr<CleanUpAllianceGiftHandler> getInstance();

    CleanUpAllianceGiftHandler(const CleanUpAllianceGiftHandler&) = delete;
    CleanUpAllianceGiftHandler& operator=(const CleanUpAllianceGiftHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CleanUpAllianceGiftHandler();

private:
    CleanUpAllianceGiftHandler() = default;
};
