#pragma once
// The answer to "ob", the whole equipment state: the hero's equipment slots,
// then, only with the forge queue, the queue, the owned pieces, materials and
// gems, the bag limit and the released recipes; then the data and queue
// notifications. Without the hero's slots nothing is applied.
// Registered under "eob".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class EquipmentDataHandler : public AnswerHandler<EquipmentDataHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<EquipmentDataHandler>;
    EquipmentDataHandler() = default;
};
