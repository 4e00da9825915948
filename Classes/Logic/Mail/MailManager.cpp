#include "Logic/Mail/MailManager.h"

#include <memory>
#include <mutex>
#include <new>

#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"

namespace {
std::unique_ptr<MailManager> g_instance;
std::once_flag g_once;
}  // namespace

MailManager* MailManager::getInstance() {
    std::call_once(g_once, &MailManager::initInstance);
    return g_instance.get();
}

void MailManager::initInstance() {
    g_instance.reset(new (std::nothrow) MailManager());
    if (g_instance) g_instance->init();
}

void MailManager::init() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance())
        registry->addHandler(kSearchAnswer, SearchUserByNickNameHandler::getInstance());
}

MailManager::~MailManager() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) registry->removeHandler(kSearchAnswer);
}

void MailManager::doSearchUserForInvitation(const std::string& nickname) {
    if (SFSClient* client = SFSClient::getInstance())
        client->send(SFSExtensionRequest("subn", {{"nickname", engine::Value(nickname)}, {"type", engine::Value(1)}}, false));
}
