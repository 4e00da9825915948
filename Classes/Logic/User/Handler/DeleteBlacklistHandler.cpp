#include "Logic/User/Handler/DeleteBlacklistHandler.h"

#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "core/NotificationCenter.h"

std::shared_ptr<DeleteBlacklistHandler> DeleteBlacklistHandler::getInstance() {
    static const std::shared_ptr<DeleteBlacklistHandler> instance(new DeleteBlacklistHandler());
    return instance;
}

DeleteBlacklistHandler::~DeleteBlacklistHandler() = default;

void DeleteBlacklistHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DeleteBlacklistHandler::onSuccess(const engine::ValueMap& params) {
    GameUser::getInstance()->updateBlacklistDatas(params);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UserManager::kBlacklistDeleted);
    centre.postNotification(UserManager::kBlacklistUpdated);
}

void DeleteBlacklistHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
