#include "Logic/Rank/RankManager.h"

#include <mutex>
#include <new>

#include "Logic/FeatureRegistry.h"
#include "Logic/Rank/Handler/GetFirstRankingListHandler.h"
#include "Logic/Rank/Handler/GetRankingListHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"

namespace {
std::unique_ptr<RankManager> g_instance;
std::once_flag g_once;
}  // namespace

RankManager* RankManager::getInstance() {
    std::call_once(g_once, &RankManager::initInstance);
    return g_instance.get();
}

void RankManager::initInstance() {
    g_instance.reset(new (std::nothrow) RankManager());
    if (g_instance) g_instance->init();
}

std::vector<RankManager::Registration> RankManager::registrations() {
    return {
        {"egfrl", GetFirstRankingListHandler::getInstance()},
        {"egrl", GetRankingListHandler::getInstance()},
    };
}

void RankManager::init() { registeredCodes_ = feature_registry::add(registrations()); }

RankManager::~RankManager() { feature_registry::remove(registeredCodes_); }

void RankManager::send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

void RankManager::doGetFirstRankList(int tab) { send("gfrl", {{"tab", tab}}); }

void RankManager::doGetRankList(int tab, int type) { send("grl", {{"tab", tab}, {"type", type}}); }
