#include "Logic/User/UserManager.h"

#include <mutex>
#include <new>

#include "Logic/User/Handler/AddBlacklistHandler.h"
#include "Logic/User/Handler/AddFavoriteMaxHandler.h"
#include "Logic/User/Handler/BlalcklistHandler.h"
#include "Logic/User/Handler/BountyForCaptureHandler.h"
#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/CheckUserNameHandler.h"
#include "Logic/User/Handler/DeleteBlacklistHandler.h"
#include "Logic/User/Handler/DeleteUserCommentHandler.h"
#include "Logic/User/Handler/DepositCancelHandler.h"
#include "Logic/User/Handler/DepositCompleteHandler.h"
#include "Logic/User/Handler/DepositHandler.h"
#include "Logic/User/Handler/FacebookLikeHandler.h"
#include "Logic/User/Handler/GeneralUpgradeHandler.h"
#include "Logic/User/Handler/GetBankInfoHandler.h"
#include "Logic/User/Handler/GetChatMessageListHandler.h"
#include "Logic/User/Handler/GetFirstPurchaseRewardHandler.h"
#include "Logic/User/Handler/GetFirstPurchaseStatusHandler.h"
#include "Logic/User/Handler/GetHeroInfoHandler.h"
#include "Logic/User/Handler/GetLordInfoHandler.h"
#include "Logic/User/Handler/GetOnlinePrizeRewardHandler.h"
#include "Logic/User/Handler/GetReinforcementInfoHandler.h"
#include "Logic/User/Handler/GetUserCommentListHandler.h"
#include "Logic/User/Handler/GetUserCommentSessionHandler.h"
#include "Logic/User/Handler/IdleGuideHandler.h"
#include "Logic/User/Handler/LearnSkillPointHandler.h"
#include "Logic/User/Handler/MainUIHandler.h"
#include "Logic/User/Handler/ModifyHeadHandler.h"
#include "Logic/User/Handler/ModifyHeroHeadHandler.h"
#include "Logic/User/Handler/ModifyHeroNameHandler.h"
#include "Logic/User/Handler/ModifyNicknameHandler.h"
#include "Logic/User/Handler/ModifyUserHeadlinesHandler.h"
#include "Logic/User/Handler/OnlinePrizeCompleteHandler.h"
#include "Logic/User/Handler/PurchaseSuccessHandler.h"
#include "Logic/User/Handler/PushFacebookLikeHandler.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/Handler/PushPowerHandler.h"
#include "Logic/User/Handler/PushPurchaseScoreRewardHandler.h"
#include "Logic/User/Handler/PushRatingHandler.h"
#include "Logic/User/Handler/PushUserCommentSyncHandler.h"
#include "Logic/User/Handler/RatingHandler.h"
#include "Logic/User/Handler/RecruitHeroHandler.h"
#include "Logic/User/Handler/ResetSkillPointHandler.h"
#include "Logic/User/Handler/ResourceUpdateHandler.h"
#include "Logic/User/Handler/ReviveHeroHandler.h"
#include "Logic/User/Handler/SubscribeUserComment.h"
#include "Logic/User/Handler/UserGuideStepUpdateHandler.h"
#include "Logic/User/Handler/WriteUserCommentHandler.h"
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
        {"pgl", GeneralUpgradeHandler::getInstance()},
        {"emuh", ModifyHeadHandler::getInstance()},
        {"emun", ModifyNicknameHandler::getInstance()},
        {"emuhl", ModifyUserHeadlinesHandler::getInstance()},
        {"emhh", ModifyHeroHeadHandler::getInstance()},
        {"emhn", ModifyHeroNameHandler::getInstance()},
        {"ersp", ResetSkillPointHandler::getInstance()},
        {"pr", ResourceUpdateHandler::getInstance()},
        {"elsp", LearnSkillPointHandler::getInstance()},
        {"egu", GetLordInfoHandler::getInstance()},
        {"ebi", BuyItemHandler::getInstance()},
        {"pmui", MainUIHandler::getInstance()},
        {"egcml", GetChatMessageListHandler::getInstance()},
        {"eugsu", UserGuideStepUpdateHandler::getInstance()},
        {"eps", PurchaseSuccessHandler::getInstance()},
        {"egopr", GetOnlinePrizeRewardHandler::getInstance()},
        {"eopc", OnlinePrizeCompleteHandler::getInstance()},
        {"pra", PushRatingHandler::getInstance()},
        {"era", RatingHandler::getInstance()},
        {"egb", BlalcklistHandler::getInstance()},
        {"eab", AddBlacklistHandler::getInstance()},
        {"edb", DeleteBlacklistHandler::getInstance()},
        {"egri", GetReinforcementInfoHandler::getInstance()},
        {"eghi", GetHeroInfoHandler::getInstance()},
        {"ecn", CheckUserNameHandler::getInstance()},
        {"erhe", ReviveHeroHandler::getInstance()},
        {"erher", RecruitHeroHandler::getInstance()},
        {"ebfc", BountyForCaptureHandler::getInstance()},
        {"egucl", GetUserCommentListHandler::getInstance()},
        {"egucs", GetUserCommentSessionHandler::getInstance()},
        {"ewuc", WriteUserCommentHandler::getInstance()},
        {"educ", DeleteUserCommentHandler::getInstance()},
        {"pfmu", AddFavoriteMaxHandler::getInstance()},
        {"ppower", PushPowerHandler::getInstance()},
        {"esuc", SubscribeUserComment::getInstance()},
        {"pucs", PushUserCommentSyncHandler::getInstance()},
        {"ppsr", PushPurchaseScoreRewardHandler::getInstance()},
        {"pil", PushItemListHandler::getInstance()},
        {"efps", GetFirstPurchaseStatusHandler::getInstance()},
        {"efpr", GetFirstPurchaseRewardHandler::getInstance()},
        {"eig", IdleGuideHandler::getInstance()},
        {"egbi", GetBankInfoHandler::getInstance()},
        {"ed", DepositHandler::getInstance()},
        {"edc", DepositCompleteHandler::getInstance()},
        {"ecd", DepositCancelHandler::getInstance()},
        {"pfl", PushFacebookLikeHandler::getInstance()},
        {"efl", FacebookLikeHandler::getInstance()},
    };
}

void UserManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const Registration& registration : registrations()) {
        registry->addHandler(registration.first, registration.second);
        registeredCodes_.push_back(registration.first);
    }
    addPurchaseObservers();
}

UserManager::~UserManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : registeredCodes_) registry->removeHandler(code);
    removePurchaseObservers();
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
