#include "Logic/Alliance/Handler/GetAllianceStatisticsHandler.h"

#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetAllianceStatisticsHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) store->addAllianceStatistics(params);
    // With the answer, so a screen takes only the statistics of the alliance it shows.
    building_answer::post(notice::kUiGetAllianceStatisticsOk, params);
}

void GetAllianceStatisticsHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceStatisticsError, params);
}
