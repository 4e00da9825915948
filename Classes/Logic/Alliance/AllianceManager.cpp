#include "Logic/Alliance/AllianceManager.h"

#include <mutex>
#include <new>

#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"

namespace {
std::unique_ptr<AllianceManager> g_instance;
std::once_flag g_once;
}  // namespace

AllianceManager* AllianceManager::getInstance() {
    std::call_once(g_once, [] { g_instance.reset(new (std::nothrow) AllianceManager()); });
    return g_instance.get();
}

void AllianceManager::doDismissAllianceTroops(int warId) {
    if (SFSClient* client = SFSClient::getInstance()) {
        client->send(SFSExtensionRequest("atd", engine::ValueMap{{"warid", warId}}, false));
    }
}
