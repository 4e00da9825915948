#include "Logic/Rank/RankManager.h"

#include <new>

#include "Logic/FeatureRegistry.h"
#include "Logic/Rank/Handler/GetFirstRankingListHandler.h"
#include "Logic/Rank/Handler/GetRankingListHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"

RankManager* RankManager::getInstance() {
    static const std::unique_ptr<RankManager> instance = initInstance();
    return instance.get();
}

std::unique_ptr<RankManager> RankManager::initInstance() {
    std::unique_ptr<RankManager> made(new (std::nothrow) RankManager());
    if (made) made->init();
    return made;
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
