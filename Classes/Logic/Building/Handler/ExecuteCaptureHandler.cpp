/*
 * Passes an executed captive's id to the prison data and announces it on the centre and the UI
 * queue.
 */
#include "Logic/Building/Handler/ExecuteCaptureHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Building/PrisonDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void ExecuteCaptureHandler::onError(int, const engine::ValueMap&) {}

void ExecuteCaptureHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "capture_id")) return;
    if (PrisonDataManager* prison = PrisonDataManager::getInstance()) {
        prison->executePrisoner(try_get_int_value(params, "capture_id", 0));
    }
    // Both notices go out even when there is no prison manager; only a missing "capture_id" holds
    // them back.
    building_answer::post(notice::kBuildingUiCaptureExecuted, params);
    building_answer::queueEvents(notice::kBuildingUiCaptureExecuted, engine::Value(params));
}
