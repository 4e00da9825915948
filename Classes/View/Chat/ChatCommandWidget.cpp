#include "View/Chat/ChatCommandWidget.h"

#include "Data/Chat/ChatDataManager.h"

ChatCommandWidget* ChatCommandWidget::create() { return engine::createAutoreleased<ChatCommandWidget>(); }

void ChatCommandWidget::updateCommand(int value, MessageData& message) {
    channel = value;
    messageId = message.getId();
    chooseList(message, message.isSelf());
}

std::shared_ptr<MessageData> ChatCommandWidget::getMessageData() {
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat == nullptr) return nullptr;
    return channel == 0 ? chat->getWorldMessageData(messageId) : chat->getAllianceMessageData(messageId);
}
