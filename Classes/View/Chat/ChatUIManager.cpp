#include "View/Chat/ChatUIManager.h"

#include <mutex>
#include <new>

#include "2d/TextMetrics.h"
#include "Data/Chat/ChatDataManager.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {
std::unique_ptr<ChatUIManager> g_instance;
std::once_flag g_once;

void measure(ChatDataManager::MessageMap messages) {
    engine::TextStyle style;
    style.fontSize = ChatUIManager::kTextFontSize;
    style.areaWidth = ChatUIManager::kTextWidth;
    for (const auto& entry : messages) {
        MessageData* message = entry.second.get();
        if (message == nullptr) continue;
        message->setMessageSize(engine::TextMetrics::renderedSize(message->getMessage(), style));
        message->setTranslatedMessageSize(engine::TextMetrics::renderedSize(message->getTranslatedMessage(), style));
    }
}
}  // namespace

ChatUIManager* ChatUIManager::getInstance() {
    std::call_once(g_once, &ChatUIManager::initInstance);
    return g_instance.get();
}

void ChatUIManager::initInstance() {
    g_instance.reset(new (std::nothrow) ChatUIManager());
    if (!g_instance) return;
    // The engine's reset drops the observer with every other one.
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->enabled_ = false;
    });
}

void ChatUIManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (enabled) {
        centre.addObserver(this, [this](void* object) { onMessageUpdated(object); }, kMessageUpdated);
    } else {
        centre.removeObserver(this, kMessageUpdated);
    }
}

void ChatUIManager::doUpdateUI() {
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat == nullptr) return;
    measure(chat->getWorldMessageDatas());
    measure(chat->getAllianceMessageDatas());
}

void ChatUIManager::onMessageUpdated(void* object) {
    if (!enabled_) return;
    doUpdateUI();
    engine::NotificationCenter::getInstance().postNotification(kMessageInfoUpdated, object);
}
