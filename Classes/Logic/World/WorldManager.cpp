#include "Logic/World/WorldManager.h"

#include <mutex>
#include <new>

#include "Data/World/MarchQueue.h"
#include "Logic/World/Handler/GetMarchQueuesHandler.h"
#include "Logic/World/Handler/MarchRecallHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"

namespace {
std::unique_ptr<WorldManager> g_instance;
std::once_flag g_once;

void send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}
}  // namespace

WorldManager* WorldManager::getInstance() {
    std::call_once(g_once, &WorldManager::initInstance);
    return g_instance.get();
}

void WorldManager::initInstance() {
    g_instance.reset(new (std::nothrow) WorldManager());
    if (g_instance) g_instance->init();
}

std::vector<WorldManager::Registration> WorldManager::registrations() {
    return {
        {"ert", MarchRecallHandler::getInstance()},
        {"egmq", GetMarchQueuesHandler::getInstance()},
    };
}

void WorldManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const Registration& registration : registrations()) {
        registry->addHandler(registration.first, registration.second);
        registeredCodes_.push_back(registration.first);
    }
}

WorldManager::~WorldManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : registeredCodes_) registry->removeHandler(code);
}

void WorldManager::doMarchComplete(int queueId) { send("mc", {{"queueid", queueId}}); }

void WorldManager::doMarchRecall(int queueId) { send("rt", {{"queueid", queueId}}); }

void WorldManager::doMarchRecall(const MarchQueue& march) { doMarchRecall(march.getId()); }

void WorldManager::doGetMarchQueues() { send("gmq", engine::ValueMap()); }
