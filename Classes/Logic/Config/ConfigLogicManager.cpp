#include "Logic/Config/ConfigLogicManager.h"

#include <memory>
#include <mutex>
#include <new>

#include "Logic/Config/Handler/PushConfigHandler.h"
#include "Plugin/ExtensionHandler.h"

namespace {
std::unique_ptr<ConfigLogicManager> g_instance;
std::once_flag g_once;
}  // namespace

ConfigLogicManager* ConfigLogicManager::getInstance() {
    std::call_once(g_once, &ConfigLogicManager::initInstance);
    return g_instance.get();
}

void ConfigLogicManager::initInstance() {
    g_instance.reset(new (std::nothrow) ConfigLogicManager());
    if (g_instance) g_instance->init();
}

void ConfigLogicManager::init() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance())
        registry->addHandler(kPushCode, PushConfigHandler::getInstance());
}

ConfigLogicManager::~ConfigLogicManager() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) registry->removeHandler(kPushCode);
}
