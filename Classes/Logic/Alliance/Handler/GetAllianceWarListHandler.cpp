/*
 * Replaces the stored wars from an answer and then notifies listeners, but only when the answer
 * holds a real list.
 */
#include "Logic/Alliance/Handler/GetAllianceWarListHandler.h"

#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void GetAllianceWarListHandler::onSuccess(const engine::ValueMap& params) {
    const auto list = params.find("alliance_war_list");
    // The missing key is tested first, so the type is read only from an existing entry. An empty
    // vector passes and is still stored and announced.
    if (list == params.end() || list->second.getType() != engine::Value::Type::VECTOR) return;
    const engine::ValueVector wars = list->second.asValueVector();
    AllianceDataManager::getInstance()->addAllianceWarDatas(wars);
    // The payload is nullptr, so listeners must read the wars from the manager.
    engine::NotificationCenter::getInstance().postNotification(AllianceManager::kWarListOk, nullptr);
}

void GetAllianceWarListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceWarError, params);
}
