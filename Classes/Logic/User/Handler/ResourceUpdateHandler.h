#pragma once
// The push "pr": the city's resource amounts. With all of "wood", "iron",
// "food", "gold" and "diamond" the whole push goes to the city record, then
// "ui_resource_updated" is posted; without one of them nothing changes.
// onError does nothing. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ResourceUpdateHandler : public AnswerHandler<ResourceUpdateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ResourceUpdateHandler>;
    ResourceUpdateHandler() = default;
};
