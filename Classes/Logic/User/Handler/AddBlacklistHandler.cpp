#include "Logic/User/Handler/AddBlacklistHandler.h"

#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "core/NotificationCenter.h"

std::shared_ptr<AddBlacklistHandler> AddBlacklistHandler::getInstance() {
    static const std::shared_ptr<AddBlacklistHandler> instance(new AddBlacklistHandler());
    return instance;
}

AddBlacklistHandler::~AddBlacklistHandler() = default;

void AddBlacklistHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void AddBlacklistHandler::onSuccess(const engine::ValueMap& params) {
    GameUser::getInstance()->updateBlacklistDatas(params);
    engine::ValueMap answer = params;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UserManager::kBlacklistAdded, &answer);
    centre.postNotification(UserManager::kBlacklistUpdated);
}

void AddBlacklistHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
