#pragma once
// The push "pr": the city's resource amounts. With all of "wood", "iron",
// "food", "gold" and "diamond" the whole push goes to the city record, then
// "ui_resource_updated" is posted; without one of them nothing changes.
// onError does nothing. GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ResourceUpdateHandler : public ResponseHandler {
public:
    static std::shared_ptr<ResourceUpdateHandler> getInstance();

    ResourceUpdateHandler(const ResourceUpdateHandler&) = delete;
    ResourceUpdateHandler& operator=(const ResourceUpdateHandler&) = delete;
    virtual ~ResourceUpdateHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ResourceUpdateHandler() = default;
};
