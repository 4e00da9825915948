#include "Logic/Equipment/Handler/EquipmentForgeCompleteHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

using namespace equipment_answer;

std::shared_ptr<EquipmentForgeCompleteHandler> EquipmentForgeCompleteHandler::getInstance() {
    static const std::shared_ptr<EquipmentForgeCompleteHandler> instance(new EquipmentForgeCompleteHandler());
    return instance;
}

EquipmentForgeCompleteHandler::~EquipmentForgeCompleteHandler() = default;

void EquipmentForgeCompleteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void EquipmentForgeCompleteHandler::onSuccess(const engine::ValueMap& params) {
    if (!hasForgeQueue(params)) {
        releasePendingForge();
        return;
    }
    applyForgeQueue(params);
    applyEquipment(params);
    post(notice::kUiEquipmentDataUpdated);
    post(notice::kUiEquipmentForgeQueueUpdated);
    queueEventPair("ui_equipment_forge_complete", params);
}

void EquipmentForgeCompleteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    releasePendingForge();
}
