#include "Logic/Building/Handler/GetCaptureListHandler.h"

#include "Data/Building/PrisonDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<GetCaptureListHandler> GetCaptureListHandler::getInstance() {
    static const std::shared_ptr<GetCaptureListHandler> instance(new GetCaptureListHandler());
    return instance;
}

GetCaptureListHandler::~GetCaptureListHandler() = default;

void GetCaptureListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetCaptureListHandler::onError(int, const engine::ValueMap&) {}

void GetCaptureListHandler::onSuccess(const engine::ValueMap& params) {
    if (PrisonDataManager* prison = PrisonDataManager::getInstance()) prison->addPrisonDatas(params);
    building_answer::post("building_ui_prison_data_updated", params);
}
