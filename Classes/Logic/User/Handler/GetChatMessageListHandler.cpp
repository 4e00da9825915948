/*
 * Sorts a page of chat messages into the world or alliance store and then announces the change.
 * onSuccess leaves the storing to storeMessages and uses its result only to decide whether to
 * post.
 */
#include "Logic/User/Handler/GetChatMessageListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Chat/ChatDataManager.h"
#include "Logic/User/UserManager.h"
#include "core/NotificationCenter.h"

bool GetChatMessageListHandler::storeMessages(const engine::ValueMap& params) {
    if (!isBaseType(params, "chat_channel") || !isValueVector(params, "chat_list")) return false;
    const int channel = try_get_int_value(params, "chat_channel", 0);
    ChatDataManager* chat = ChatDataManager::getInstance();
    // Without a chat store the answer still counts as valid, so the notice goes out.
    if (chat == nullptr) return true;
    for (const engine::Value& item : params.at("chat_list").asValueVector()) {
        // An item that is not a map is skipped alone; those after it are still stored.
        if (item.getType() != engine::Value::Type::MAP) continue;
        if (channel == 0) {
            chat->addWorldMessageData(item.asValueMap());
        } else if (channel == 1) {
            chat->addAllianceMessageData(item.asValueMap());
        }
    }
    return true;
}

void GetChatMessageListHandler::onSuccess(const engine::ValueMap& params) {
    if (!storeMessages(params)) return;
    // The notice gets the address of this local copy, which ends with the call.
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(UserManager::kMessageUpdated, &answer);
}

void GetChatMessageListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
