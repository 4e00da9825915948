/*
 * Replaces the held blacklist before telling the screens, so an observer that reads it during
 * either notice finds the new one.
 */
#include "Logic/User/Handler/AddBlacklistHandler.h"

#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "core/NotificationCenter.h"

void AddBlacklistHandler::onSuccess(const engine::ValueMap& params) {
    GameUser::getInstance()->updateBlacklistDatas(params);
    // The notice's object must be mutable, while the params are const and may be shared.
    engine::ValueMap answer = params;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UserManager::kBlacklistAdded, &answer);
    centre.postNotification(UserManager::kBlacklistUpdated);
}

void AddBlacklistHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
