/*
 * Sends the player's VIP requests and ties the two VIP handlers to their commands. The requests
 * return nothing: whatever the server says reaches the game through those handlers, so they must
 * be registered before an answer can be taken in.
 */
#include "Logic/User/VipManager.h"

#include <new>
#include <string>

#include "Logic/User/Handler/PushVipInfoHandler.h"
#include "Logic/User/Handler/VipPromotionHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

namespace {
void send(const std::string& command) {
    // Without a client the request is dropped, and the caller is not told.
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, engine::ValueMap(), false));
}
}  // namespace

// The non-throwing new turns a failed allocation into null instead of an exception.
VipManager* VipManager::getInstance() {
    // Its handlers stay registered across an engine reset; it holds nothing else.
    return engine::process_instance::once<VipManager>([] { return new (std::nothrow) VipManager(); },
                                                      engine::process_instance::nothingToReset);
}

void VipManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    registry->addHandler("pvi", PushVipInfoHandler::getInstance());
    registry->addHandler("evp", VipPromotionHandler::getInstance());
}

// Removal goes by command name, so these keys must match the ones used in init().
VipManager::~VipManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    registry->removeHandler("pvi");
    registry->removeHandler("evp");
}

void VipManager::doGetVipInfo() { send("gvi"); }
void VipManager::doPromote() { send("vp"); }
