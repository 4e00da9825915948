/*
 * Takes the answer's blacklist into the player first, then posts the deletion notice and the
 * general update. Neither carries an object, so an observer must look the list up itself.
 */
#include "Logic/User/Handler/DeleteBlacklistHandler.h"

#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "core/NotificationCenter.h"

void DeleteBlacklistHandler::onSuccess(const engine::ValueMap& params) {
    GameUser::getInstance()->updateBlacklistDatas(params);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UserManager::kBlacklistDeleted);
    centre.postNotification(UserManager::kBlacklistUpdated);
}

void DeleteBlacklistHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
