#include "Logic/User/UserManager.h"

#include <mutex>
#include <new>

#include "Logic/User/Handler/AddBlacklistHandler.h"
#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/AddFavoriteMaxHandler.h"
#include "Logic/User/Handler/DeleteBlacklistHandler.h"
#include "Logic/User/Handler/GetChatMessageListHandler.h"
#include "Logic/User/Handler/GetLordInfoHandler.h"
#include "Logic/User/Handler/GeneralUpgradeHandler.h"
#include "Logic/User/Handler/MainUIHandler.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/Handler/PushPowerHandler.h"
#include "Logic/User/Handler/ResourceUpdateHandler.h"
#include "Config/Item/ItemConfig.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {
std::unique_ptr<UserManager> g_instance;
std::once_flag g_once;

void send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}
}  // namespace

UserManager* UserManager::getInstance() {
    std::call_once(g_once, &UserManager::initInstance);
    return g_instance.get();
}

void UserManager::initInstance() {
    g_instance.reset(new (std::nothrow) UserManager());
    if (g_instance) g_instance->init();
}

std::vector<UserManager::Registration> UserManager::registrations() {
    return {
        {"eab", AddBlacklistHandler::getInstance()},
        {"edb", DeleteBlacklistHandler::getInstance()},
        {"egcml", GetChatMessageListHandler::getInstance()},
        {"egu", GetLordInfoHandler::getInstance()},
        {"pr", ResourceUpdateHandler::getInstance()},
        {"ppower", PushPowerHandler::getInstance()},
        {"pgl", GeneralUpgradeHandler::getInstance()},
        {"pmui", MainUIHandler::getInstance()},
        {"pfmu", AddFavoriteMaxHandler::getInstance()},
        {"ebi", BuyItemHandler::getInstance()},
        {"pil", PushItemListHandler::getInstance()},
    };
}

void UserManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const Registration& registration : registrations()) {
        registry->addHandler(registration.first, registration.second);
        registeredCodes_.push_back(registration.first);
    }
}

UserManager::~UserManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : registeredCodes_) registry->removeHandler(code);
}

void UserManager::doAddBlacklist(const std::string& userId) { send("ab", {{"black_uid", userId}}); }

void UserManager::doDeleteBlacklistInfo(const std::vector<int>& entryIds) {
    engine::ValueVector ids;
    ids.reserve(entryIds.size());
    for (int id : entryIds) ids.emplace_back(id);
    send("db", {{"ids", engine::Value(std::move(ids))}});
}

void UserManager::doGetLordInfo(const std::string& userId) { send("gu", {{"target_id", userId}}); }

void UserManager::doGetMessageList(int channel) { send("gcml", {{"chat_channel", engine::Value(channel)}}); }

void UserManager::doBuyItem(int itemId, int count, bool useFlag) {
    if (count < 1 || !ItemConfig::getItemConfig(itemId)) {
        engine::ValueMap notice{{"icon", "icon_tip0"}, {"text", "W203009"}};
        engine::NotificationCenter::getInstance().postNotification("ui_error_message", &notice);
        return;
    }
    send("bi", {{"item_id", engine::Value(itemId)}, {"item_nums", engine::Value(count)},
                {"use", engine::Value(useFlag)}});
}

void UserManager::doUseItem(int itemId, int count, bool bagFlag) {
    send("ui", {{"item_id", engine::Value(itemId)}, {"item_nums", engine::Value(count)},
                {"bag_flag", engine::Value(bagFlag)}});
}
