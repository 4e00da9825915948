#pragma once
// The answer to "ugsu": "guide" becomes the player's tutorial step, then
// "ui_guide_updated" is posted. Without a number "guide" the step stays and
// the fault is logged.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class UserGuideStepUpdateHandler : public ResponseHandler {
public:
    static std::shared_ptr<UserGuideStepUpdateHandler> getInstance();

    UserGuideStepUpdateHandler(const UserGuideStepUpdateHandler&) = delete;
    UserGuideStepUpdateHandler& operator=(const UserGuideStepUpdateHandler&) = delete;
    virtual ~UserGuideStepUpdateHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    UserGuideStepUpdateHandler() = default;
};
