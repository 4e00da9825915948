/*
 * Ends every player search in one of two notices, so the waiting screen hears back whether the
 * answer is good, malformed or a refusal.
 */
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void SearchUserByNickNameHandler::onSuccess(const engine::ValueMap& params) {
    const auto list = params.find("list");
    // A "list" of another kind counts as missing, because asValueVector below needs a vector.
    if (list == params.end() || list->second.getType() != engine::Value::Type::VECTOR) {
        building_answer::post(kError, params);
        return;
    }
    if (MailDataManager* mail = MailDataManager::getInstance()) mail->addUserSearchResults(list->second.asValueVector());
    building_answer::post(kOk);
}

void SearchUserByNickNameHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(kError, params);
}
