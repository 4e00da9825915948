#pragma once
// The caravan that left for a member's city ("erh"): the whole answer is
// the march record, stored in the player state as any march; then
// "ui_march_queues_updated" (with the answer) and "ui_resource_help_ok"
// (bare) are posted. A refusal posts "ui_resource_help_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ResourceHelpHandler : public AnswerHandler<ResourceHelpHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ResourceHelpHandler>;
    ResourceHelpHandler() = default;
};
