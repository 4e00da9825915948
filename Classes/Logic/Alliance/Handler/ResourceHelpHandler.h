#pragma once
// The caravan that left for a member's city ("erh"): the whole answer is
// the march record, stored in the player state as any march; then
// "ui_march_queues_updated" (with the answer) and "ui_resource_help_ok"
// (bare) are posted. A refusal posts "ui_resource_help_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ResourceHelpHandler : public ResponseHandler {
public:
    static std::shared_ptr<ResourceHelpHandler> getInstance();

    ResourceHelpHandler(const ResourceHelpHandler&) = delete;
    ResourceHelpHandler& operator=(const ResourceHelpHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~ResourceHelpHandler();

private:
    ResourceHelpHandler() = default;
};
