#include "Logic/Alliance/AllianceManager.h"

#include <memory>
#include <mutex>
#include <new>

#include "Logic/Alliance/Handler/CallAllianceHelpHandler.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/GetAllianceMemberListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceWarListHandler.h"
#include "Logic/Alliance/Handler/PushAllianceWarHandler.h"
#include "Logic/Alliance/Handler/SubscribeWarListUIHandler.h"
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
    registry->addHandler("egaml", GetAllianceMemberListHandler::getInstance());
    registeredCodes_.push_back("egaml");
    registry->addHandler("egawl", GetAllianceWarListHandler::getInstance());
    registeredCodes_.push_back("egawl");
    registry->addHandler("paw", PushAllianceWarHandler::getInstance());
    registeredCodes_.push_back("paw");
    registry->addHandler("eswlu", SubscribeWarListUIHandler::getInstance());
    registeredCodes_.push_back("eswlu");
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
