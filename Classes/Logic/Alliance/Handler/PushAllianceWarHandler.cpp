/*
 * Applies one war change to the stored alliance data, picked by the operation text, then tells
 * listeners through the notification center.
 */
#include "Logic/Alliance/Handler/PushAllianceWarHandler.h"

#include <string>

#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "core/NotificationCenter.h"

void PushAllianceWarHandler::onSuccess(const engine::ValueMap& params) {
    const auto operation = params.find("operation");
    const auto warId = params.find("war_id");
    // Both keys are required for every operation, though ADD and UPDATE take the war from
    // "war_data" and leave the value of "war_id" unread.
    if (operation == params.end() || warId == params.end()) return;
    const std::string op = operation->second.asString();
    const auto data = params.find("war_data");
    // A "war_data" that is not a map counts as absent.
    const bool hasData = data != params.end() && data->second.getType() == engine::Value::Type::MAP;
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    // postNotification is given a pointer to this local copy, which ends with the call, so a
    // listener must copy what it wants to keep.
    engine::ValueMap push = params;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    if (op == "ADD") {
        if (!hasData) return;
        const engine::ValueMap war = data->second.asValueMap();
        alliance->addAllianceWarData(war);
        center.postNotification(AllianceManager::kWarDataAdded, &push);
    } else if (op == "DEL") {
        // The one branch that reads "war_id": a push with DEL and 7 removes war 7, whatever
        // "war_data" it carries.
        alliance->removeAllianceWarData(warId->second.asInt());
        center.postNotification(AllianceManager::kWarDataDeleted, &push);
    } else if (op == "UPDATE") {
        if (!hasData) return;
        const engine::ValueMap war = data->second.asValueMap();
        alliance->updateAllianceWarData(war);
        center.postNotification(AllianceManager::kWarDataUpdated, &push);
    }
}

void PushAllianceWarHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_alliance_war_data_error", params);
}
