#include "Logic/Config/ConfigLogicManager.h"

#include <memory>
#include <new>

#include "Logic/Config/Handler/PushConfigHandler.h"
#include "Plugin/ExtensionHandler.h"

ConfigLogicManager* ConfigLogicManager::getInstance() {
    static const std::unique_ptr<ConfigLogicManager> instance = initInstance();
    return instance.get();
}

std::unique_ptr<ConfigLogicManager> ConfigLogicManager::initInstance() {
    std::unique_ptr<ConfigLogicManager> made(new (std::nothrow) ConfigLogicManager());
    if (made) made->init();
    return made;
}

void ConfigLogicManager::init() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance())
        registry->addHandler(kPushCode, PushConfigHandler::getInstance());
}

ConfigLogicManager::~ConfigLogicManager() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) registry->removeHandler(kPushCode);
}
