#include "Logic/Equipment/Handler/CancelEquipmentForgeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"

using namespace equipment_answer;

std::shared_ptr<CancelEquipmentForgeHandler> CancelEquipmentForgeHandler::getInstance() {
    static const std::shared_ptr<CancelEquipmentForgeHandler> instance(new CancelEquipmentForgeHandler());
    return instance;
}

CancelEquipmentForgeHandler::~CancelEquipmentForgeHandler() = default;

void CancelEquipmentForgeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CancelEquipmentForgeHandler::onSuccess(const engine::ValueMap& params) {
    applyForgeQueue(params);
    applyMaterial(params);
    post("ui_equipment_forge_queue_updated");
    post("building_ui_cancel_forge_ok");
}

void CancelEquipmentForgeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
