/*
 * Spreads one answer over two stores: barracks, traps and hospital go to the user, the embassy to
 * the alliance data. The parts do not depend on each other, so an answer may carry just some of
 * them.
 */
#include "Logic/Building/Handler/GetStrongholdInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetStrongholdInfoHandler::onError(int, const engine::ValueMap&) {}

void GetStrongholdInfoHandler::onSuccess(const engine::ValueMap& params) {
    GameUser* user = GameUser::getInstance();
    const engine::ValueVector noList;
    const engine::ValueMap noMap;
    // A key of another kind than expected is skipped: it must not empty a stock.
    if (user && isValueVector(params, "barracks")) {
        user->addBarrackDatas(try_get_value_vector(params, "barracks", noList));
    }
    if (user && isValueVector(params, "traps")) user->addTrapDatas(try_get_value_vector(params, "traps", noList));
    if (user && isValueMap(params, "hospital")) user->addHospitalData(try_get_value_map(params, "hospital", noMap));
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    // Tested apart from the user, so one absent manager does not hold back the other's part.
    if (alliance && isValueMap(params, "embassy")) {
        alliance->addReinforceData(try_get_value_map(params, "embassy", noMap));
    }
    // Posted without the answer and whatever was applied, so listeners have to read the stores.
    building_answer::post(notice::kUiGetStrongholdInfoOk);
}
