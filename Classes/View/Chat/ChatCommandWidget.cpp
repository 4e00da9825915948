/*
 * Binds the shared command menu to its two kinds of record. Each updateCommand stores only the
 * keys that lead back to the record and then picks the first list. getMessageData uses those keys
 * for a fresh lookup when a command runs.
 */
#include <new>

#include "View/Chat/ChatCommandWidget.h"

#include "Data/Chat/ChatDataManager.h"
#include "base/RefCounted.h"

ChatCommandWidget* ChatCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) ChatCommandWidget());
}

void ChatCommandWidget::updateCommand(int value, MessageData& message) {
    channel = value;
    messageId = message.getId();
    chooseList(message, message.isSelf());
}

std::shared_ptr<MessageData> ChatCommandWidget::getMessageData() {
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat == nullptr) return nullptr;
    // Channel 0 is looked up among the world messages; any other value goes to the alliance
    // messages.
    return channel == 0 ? chat->getWorldMessageData(messageId) : chat->getAllianceMessageData(messageId);
}

UserCommentCommandWidget* UserCommentCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) UserCommentCommandWidget());
}

void UserCommentCommandWidget::updateCommand(UserComment& comment, const std::string& key) {
    senderUid = comment.getSenderId();
    commentId = comment.getId();
    sessionKey = key.empty() ? senderUid : key;
    GameUser* user = GameUser::getInstance();
    // Without a game user, no comment counts as the player's own.
    chooseList(comment, user != nullptr && senderUid == user->getId());
}

std::shared_ptr<UserComment> UserCommentCommandWidget::getMessageData() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getUserCommentFromSession(sessionKey, commentId) : nullptr;
}
