#pragma once
// The answer to "ig": the record under "idle_item" joins the idle-guide
// table and its "id" becomes the current idle guide, then
// "ui_idle_guide_update" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class IdleGuideHandler : public ResponseHandler {
public:
    static std::shared_ptr<IdleGuideHandler> getInstance();

    IdleGuideHandler(const IdleGuideHandler&) = delete;
    IdleGuideHandler& operator=(const IdleGuideHandler&) = delete;
    virtual ~IdleGuideHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    IdleGuideHandler() = default;
};
