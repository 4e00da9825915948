/*
 * Connects the configuration push to its handler. init() adds the handler to the extension
 * registry and the destructor takes it out under the same code; both do nothing when there is no
 * registry.
 */
#include "Logic/Config/ConfigLogicManager.h"

#include <memory>
#include <new>

#include "Logic/Config/Handler/PushConfigHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "core/ProcessInstance.h"

// The lambda is needed because the constructor is private. With nothrow, a failed allocation
// yields null instead of an exception.
ConfigLogicManager* ConfigLogicManager::getInstance() {
    // Its handlers stay registered across an engine reset; it holds nothing else.
    return engine::process_instance::once<ConfigLogicManager>([] { return new (std::nothrow) ConfigLogicManager(); },
                                                              engine::process_instance::nothingToReset);
}

void ConfigLogicManager::init() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance())
        registry->addHandler(kPushCode, PushConfigHandler::getInstance());
}

ConfigLogicManager::~ConfigLogicManager() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) registry->removeHandler(kPushCode);
}
