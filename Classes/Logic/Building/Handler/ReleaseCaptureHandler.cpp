/*
 * Takes the hero out of the prison first, then announces the release under one name in two ways.
 */
#include "Logic/Building/Handler/ReleaseCaptureHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Building/PrisonDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void ReleaseCaptureHandler::onError(int, const engine::ValueMap&) {}

void ReleaseCaptureHandler::onSuccess(const engine::ValueMap& params) {
    // Without this test the fallback 0 below would be taken for a capture id.
    if (!valuemap_contains_key(params, "capture_id")) return;
    if (PrisonDataManager* prison = PrisonDataManager::getInstance()) {
        prison->releasePrisoner(try_get_int_value(params, "capture_id", 0));
    }
    // Both announcements go out even when there is no prison manager.
    building_answer::post(notice::kBuildingUiCaptureReleased, params);
    building_answer::queueEvents(notice::kBuildingUiCaptureReleased, engine::Value(params));
}
