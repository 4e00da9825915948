/*
 * Stores nothing: the answer reaches its listeners only as the object of the notice.
 */
#include "Logic/User/Handler/GetReinforcementInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetReinforcementInfoHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_get_reinforcement_info", params);
}
