/*
 * Relays the outcome to the interface. The value of "flag" is not examined, since its presence
 * alone lets the success notice out, so listeners have to read it themselves.
 */
#include "Logic/Alliance/Handler/AllianceSettingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void AllianceSettingHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "flag")) post(notice::kUiChangeAllianceSettingOk, params);
}

void AllianceSettingHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiChangeAllianceSettingError, params);
}
