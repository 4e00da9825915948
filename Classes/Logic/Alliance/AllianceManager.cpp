#include "Logic/Alliance/AllianceManager.h"

#include <memory>
#include <mutex>
#include <new>

#include "Data/Alliance/AllianceDataManager.h"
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
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) registerAllianceResponses(*registry);
}

AllianceManager::~AllianceManager() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) removeAllianceResponses(*registry);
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

void AllianceManager::doGetAllianceMemberList(const std::string& allianceId) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return;
    client->send(SFSExtensionRequest("gaml", {{"alliance_id", allianceId}}, false));
}

void AllianceManager::doGetAllianceWarList(int page, int warTag) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return;
    client->send(SFSExtensionRequest("gawl", {{"page", page}, {"war_tag", warTag}}, false));
}

void AllianceManager::sendWarListSubscription(int type) {
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return;
    const std::shared_ptr<AllianceMemberInfo> info = AllianceDataManager::getInstance()->getMemberInfo();
    const std::string allianceId = info != nullptr ? info->getAllianceId() : std::string();
    client->send(SFSExtensionRequest("swlu", {{"type", type}, {"alliance_id", allianceId}}, false));
}

void AllianceManager::doSubscribeWarListUI() { sendWarListSubscription(0); }

void AllianceManager::doUnsubscribeWarListUI() { sendWarListSubscription(1); }

void AllianceManager::doJoinAlliance(const std::string& allianceId, int invitationLetterId) {
    if (SFSClient* client = SFSClient::getInstance()) {
        client->send(SFSExtensionRequest(
            "ja", {{"alliance_id", allianceId}, {"from_invited_letter_id", invitationLetterId}}, false));
    }
}

void AllianceManager::doApplyJoinAlliance(const std::string& allianceId) {
    if (SFSClient* client = SFSClient::getInstance())
        client->send(SFSExtensionRequest("aja", {{"alliance_id", allianceId}}, false));
}

void AllianceManager::doInviteAllianceMember(const std::string& userId) {
    if (SFSClient* client = SFSClient::getInstance())
        client->send(SFSExtensionRequest("iam", {{"target_uid", userId}}, false));
}
