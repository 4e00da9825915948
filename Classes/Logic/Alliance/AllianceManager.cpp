#include "Logic/Alliance/AllianceManager.h"

#include <memory>
#include <mutex>
#include <new>

#include "Logic/Alliance/Handler/CallAllianceHelpHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"

namespace {
std::unique_ptr<AllianceManager> g_instance;
std::once_flag g_once;
}  // namespace

AllianceManager* AllianceManager::getInstance() {
    std::call_once(g_once, &AllianceManager::initInstance);
    return g_instance.get();
}

void AllianceManager::initInstance() {
    g_instance.reset(new (std::nothrow) AllianceManager());
    if (g_instance) g_instance->init();
}

void AllianceManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    registry->addHandler("ecah", CallAllianceHelpHandler::getInstance());
    registeredCodes_.push_back("ecah");
}

AllianceManager::~AllianceManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : registeredCodes_) registry->removeHandler(code);
}

void AllianceManager::doCallAllianceHelp(int queueType, int queueId) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return;
    client->send(SFSExtensionRequest("cah", {{"queue_type", queueType}, {"queue_id", queueId}}, false));
}

void AllianceManager::doDismissAllianceTroops(int warId) {
    if (SFSClient* client = SFSClient::getInstance()) {
        client->send(SFSExtensionRequest("atd", engine::ValueMap{{"warid", warId}}, false));
    }
}
