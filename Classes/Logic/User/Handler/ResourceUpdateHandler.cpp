/*
 * Takes the push as a full set of amounts or not at all, so the city record does not read a
 * partial one.
 */
#include "Logic/User/Handler/ResourceUpdateHandler.h"

#include "Constants/SessionConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "core/NotificationCenter.h"

void ResourceUpdateHandler::onSuccess(const engine::ValueMap& params) {
    // Only presence is tested, not type. A push with four of the five keys is dropped whole.
    for (const char* key : {"wood", "iron", "food", "gold", "diamond"}) {
        if (!valuemap_contains_key(params, key)) return;
    }
    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    if (!city) return;
    city->fromValueMap(params);
    engine::NotificationCenter::getInstance().postNotification(UI_RESOURCE_UPDATED);
}

void ResourceUpdateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
