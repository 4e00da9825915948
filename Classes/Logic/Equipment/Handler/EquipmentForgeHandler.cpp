#include "Logic/Equipment/Handler/EquipmentForgeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"

using namespace equipment_answer;

std::shared_ptr<EquipmentForgeHandler> EquipmentForgeHandler::getInstance() {
    static const std::shared_ptr<EquipmentForgeHandler> instance(new EquipmentForgeHandler());
    return instance;
}

EquipmentForgeHandler::~EquipmentForgeHandler() = default;

void EquipmentForgeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void EquipmentForgeHandler::onSuccess(const engine::ValueMap& params) {
    if (!hasForgeQueue(params)) return;
    applyForgeQueue(params);
    applyMaterial(params);
    post("ui_equipment_data_updated");
    post("ui_equipment_forge_queue_updated");
    queueEventPair("ui_equipment_forge_ok", params);
}

void EquipmentForgeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    post("ui_equipment_forge_error");
}
