#include "Logic/User/VipManager.h"

#include <new>
#include <string>

#include "Logic/User/Handler/PushVipInfoHandler.h"
#include "Logic/User/Handler/VipPromotionHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"

namespace {
void send(const std::string& command) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, engine::ValueMap(), false));
}
}  // namespace

VipManager* VipManager::getInstance() {
    static const std::unique_ptr<VipManager> instance = initInstance();
    return instance.get();
}

std::unique_ptr<VipManager> VipManager::initInstance() {
    std::unique_ptr<VipManager> made(new (std::nothrow) VipManager());
    if (made) made->init();
    return made;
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
