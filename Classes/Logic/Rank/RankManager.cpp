/*
 * Sends the two leaderboard requests and ties the registration of their answers' handlers to the
 * manager's lifetime. The codes recorded by init are the ones the destructor removes, so both must
 * keep using registeredCodes_.
 */
#include "Logic/Rank/RankManager.h"

#include <new>

#include "Logic/FeatureRegistry.h"
#include "Logic/Rank/Handler/GetFirstRankingListHandler.h"
#include "Logic/Rank/Handler/GetRankingListHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/ProcessInstance.h"

RankManager* RankManager::getInstance() {
    // Its handlers stay registered across an engine reset; it holds nothing else.
    return engine::process_instance::once<RankManager>([] { return new (std::nothrow) RankManager(); },
                                                       engine::process_instance::nothingToReset);
}

// A new answer needs its row here only, since init registers whatever this returns.
std::vector<RankManager::Registration> RankManager::registrations() {
    return {
        {"egfrl", GetFirstRankingListHandler::getInstance()},
        {"egrl", GetRankingListHandler::getInstance()},
    };
}

void RankManager::init() { registeredCodes_ = feature_registry::add(registrations()); }

RankManager::~RankManager() { feature_registry::remove(registeredCodes_); }

void RankManager::send(const std::string& command, const engine::ValueMap& params) {
    // Without a client the request is dropped and no notice is posted here.
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

void RankManager::doGetFirstRankList(int tab) { send("gfrl", {{"tab", tab}}); }

void RankManager::doGetRankList(int tab, int type) { send("grl", {{"tab", tab}, {"type", type}}); }
