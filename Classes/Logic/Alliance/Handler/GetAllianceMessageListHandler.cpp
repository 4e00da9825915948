/*
 * Reads one page of alliance messages into the manager's page object and then signals listeners,
 * who fetch the content from there.
 */
#include "Logic/Alliance/Handler/GetAllianceMessageListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

void GetAllianceMessageListHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance_message_list")) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance())
            data->getMessagePageData().fromValueMap(params);
    }
    // Both notices go out even when no page was read, so neither proves that new messages arrived.
    // Listeners of the first one are told before those of the second.
    post("ui_first_get_alliance_message_list_ok");
    post("ui_get_alliance_message_list_ok");
}

void GetAllianceMessageListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_alliance_message_list_error", params);
}
