/*
 * Applies the two halves of a hospital answer to the user, the queue before the wounded, and then
 * notifies without a payload, so listeners read the user's data.
 */
#include "Logic/Building/Handler/HospitalDataHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "base/Log.h"

void HospitalDataHandler::onError(int, const engine::ValueMap&) {}

void HospitalDataHandler::onSuccess(const engine::ValueMap& params) {
    GameUser* user = GameUser::getInstance();
    const engine::ValueMap none;
    // The key is tested ahead of the user: a missing key is logged even with no user, while a
    // present key with no user is dropped silently.
    if (!valuemap_contains_key(params, "queue")) {
        ENGINE_ASSERT_LOG();
    } else if (user) {
        user->addHospitalQueue(try_get_value_map(params, "queue", none));
    }
    if (!valuemap_contains_key(params, "hospital")) {
        ENGINE_ASSERT_LOG();
    } else if (user) {
        user->addHospitalData(try_get_value_map(params, "hospital", none));
    }
    engine::Log::info("hospital data handler ok");
    building_answer::post(UI_HOSPITAL_DATA_UPDATED);
}
