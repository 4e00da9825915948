/*
 * Files the two hero lists of a grave answer under the player they belong to, then tells the
 * interface. Each list is optional and stored without regard to the other.
 */
#include "Logic/Building/Handler/GetGraveDataHandler.h"

#include "Data/Building/PrisonDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetGraveDataHandler::onError(int, const engine::ValueMap&) {}

void GetGraveDataHandler::onSuccess(const engine::ValueMap& params) {
    const auto uid = params.find("target_uid");
    // The uid is the key of both lists, so this test comes before anything is stored or posted.
    if (uid == params.end() || uid->second.isContainer()) return;
    const std::string targetUid = uid->second.asString();
    if (PrisonDataManager* grave = PrisonDataManager::getInstance()) {
        const auto killed = params.find("execute_list");
        // The type is tested before asValueVector, so a map or scalar is skipped like a missing
        // key, while an empty vector is still passed on.
        if (killed != params.end() && killed->second.getType() == engine::Value::Type::VECTOR) {
            grave->addKillingHeroes(targetUid, killed->second.asValueVector());
        }
        const auto lost = params.find("bekill_list");
        if (lost != params.end() && lost->second.getType() == engine::Value::Type::VECTOR) {
            grave->addBekilledHeros(targetUid, lost->second.asValueVector());
        }
    }
    // Posted even when neither list was there to store.
    building_answer::post(notice::kBuildingUiGraveDataUpdated, params);
}
