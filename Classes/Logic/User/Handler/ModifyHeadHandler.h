#pragma once
// The answer to "muh": with "head" (a number) and the player's own
// profile, the portrait is set, "ui_modify_head_ok" and "ui_lord_info_updated"
// are posted and the use-item events of item 1000043 queued.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ModifyHeadHandler : public ResponseHandler {
public:
    static std::shared_ptr<ModifyHeadHandler> getInstance();

    ModifyHeadHandler(const ModifyHeadHandler&) = delete;
    ModifyHeadHandler& operator=(const ModifyHeadHandler&) = delete;
    virtual ~ModifyHeadHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ModifyHeadHandler() = default;
};
