#include "Logic/User/VipManager.h"

#include <new>
#include <string>

#include "Logic/User/Handler/PushVipInfoHandler.h"
#include "Logic/User/Handler/VipPromotionHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"

std::unique_ptr<VipManager> VipManager::_instance;
std::once_flag VipManager::_once;

namespace {
void send(const std::string& command) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, engine::ValueMap(), false));
}
}  // namespace

VipManager* VipManager::getInstance() {
    std::call_once(_once, &VipManager::initInstance);
    return _instance.get();
}

void VipManager::initInstance() {
    _instance.reset(new (std::nothrow) VipManager());
    if (_instance) _instance->init();
}

void VipManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    registry->addHandler("pvi", PushVipInfoHandler::getInstance());
    registry->addHandler("evp", VipPromotionHandler::getInstance());
}

VipManager::~VipManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    registry->removeHandler("pvi");
    registry->removeHandler("evp");
}

void VipManager::doGetVipInfo() { send("gvi"); }
void VipManager::doPromote() { send("vp"); }
