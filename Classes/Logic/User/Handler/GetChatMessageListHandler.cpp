#include "Logic/User/Handler/GetChatMessageListHandler.h"

#include "Data/Chat/ChatDataManager.h"
#include "Logic/User/UserManager.h"
#include "core/NotificationCenter.h"

std::shared_ptr<GetChatMessageListHandler> GetChatMessageListHandler::getInstance() {
    static const std::shared_ptr<GetChatMessageListHandler> instance(new GetChatMessageListHandler());
    return instance;
}

GetChatMessageListHandler::~GetChatMessageListHandler() = default;

void GetChatMessageListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetChatMessageListHandler::onSuccess(const engine::ValueMap& params) {
    auto channel = params.find("chat_channel");
    auto list = params.find("chat_list");
    if (channel == params.end() || list == params.end()) return;
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat != nullptr && list->second.getType() == engine::Value::Type::VECTOR) {
        const int number = channel->second.asInt();
        for (const engine::Value& item : list->second.asValueVector()) {
            if (item.getType() != engine::Value::Type::MAP) continue;
            if (number == 0) {
                chat->addWorldMessageData(item.asValueMap());
            } else if (number == 1) {
                chat->addAllianceMessageData(item.asValueMap());
            }
        }
    }
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(UserManager::kMessageUpdated, &answer);
}

void GetChatMessageListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
