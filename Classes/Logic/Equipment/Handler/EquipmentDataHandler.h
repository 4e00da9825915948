#pragma once
// The answer to "ob", the whole equipment state: the hero's equipment slots,
// then, only with the forge queue, the queue, the owned pieces, materials and
// gems, the bag limit and the released recipes; then the data and queue
// notifications. Without the hero's slots nothing is applied.
// Registered under "eob".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class EquipmentDataHandler : public ResponseHandler {
public:
    static std::shared_ptr<EquipmentDataHandler> getInstance();

    EquipmentDataHandler(const EquipmentDataHandler&) = delete;
    EquipmentDataHandler& operator=(const EquipmentDataHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~EquipmentDataHandler();

private:
    EquipmentDataHandler() = default;
};
