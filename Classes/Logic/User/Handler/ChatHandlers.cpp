/*
 * Turns the answer to a sent message, and the tips push, into notices. The sent message's list is
 * stored first, and notices and events follow only when the store accepted it, so observers find
 * the messages in place.
 */
#include "Logic/User/Handler/ChatHandlers.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/GetChatMessageListHandler.h"
#include "Logic/User/UserManager.h"

using building_answer::post;

void SendChatMessageHandler::onSuccess(const engine::ValueMap& params) {
    if (!GetChatMessageListHandler::storeMessages(params)) return;
    post(UserManager::kMessageUpdated, params);
    post(notice::kUiMessageSent);
    const std::string self = GameUser::getInstance()->getId();
    // Relies on storeMessages() having returned false when "chat_list" is missing.
    for (const engine::Value& message : params.at("chat_list").asValueVector()) {
        if (message.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& record = message.asValueMap();
        // With three records of which two carry the player's uid, two event pairs are queued, each
        // with the whole answer.
        if (valuemap_contains_key(record, "uid") && try_get_string_value(record, "uid", "") == self) {
            building_answer::queueEvents(notice::kUiMessageSent, engine::Value(params));
        }
    }
}

void SendChatMessageHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    post(notice::kUiMessageSentError);
}

void MessageTipsHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "type")) post(notice::kUiMessageTipsUpdated, params);
}
