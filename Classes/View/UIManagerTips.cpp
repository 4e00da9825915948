#include "View/UIManager.h"

void UIManager::showEventTip(const std::string&, const engine::Value&) {}
void UIManager::onMessageTipsUpdated(void*) {}
