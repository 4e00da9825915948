#include "Logic/Equipment/Handler/EquipmentDecomposeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"
#include "base/Log.h"

using namespace equipment_answer;

std::shared_ptr<EquipmentDecomposeHandler> EquipmentDecomposeHandler::getInstance() {
    static const std::shared_ptr<EquipmentDecomposeHandler> instance(new EquipmentDecomposeHandler());
    return instance;
}

EquipmentDecomposeHandler::~EquipmentDecomposeHandler() = default;

void EquipmentDecomposeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void EquipmentDecomposeHandler::onSuccess(const engine::ValueMap& params) {
    applyEquipment(params);
    applyMaterial(params);
    engine::Log::info("equipment decompose handler ok");
    post(notice::kUiEquipmentDataUpdated);
    postAnswer(notice::kUiEquipmentDecomposedOk, params);
}

void EquipmentDecomposeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
