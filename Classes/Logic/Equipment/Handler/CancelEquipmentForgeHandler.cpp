#include "Logic/Equipment/Handler/CancelEquipmentForgeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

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
    post(notice::kUiEquipmentForgeQueueUpdated);
    post(notice::kBuildingUiCancelForgeOk);
}

void CancelEquipmentForgeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
