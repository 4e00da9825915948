/*
 * Sends the player's requests to the game server and registers the handlers of the answers. init
 * walks the table of registrations() and keeps the codes it registered, which the destructor later
 * takes out again. Each do method builds a parameter map and hands it to send; those with checks
 * first run their validators through passes and stop at the first refusal. The requests here
 * return nothing, so a caller learns the outcome through the handlers and notifications. Only
 * doResearchComplete changes local game data before its request goes out.
 */
#include "Logic/User/UserManager.h"

#include <new>
#include <utility>

#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/ResearchQueue.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/User/Handler/AddBlacklistHandler.h"
#include "Logic/User/Handler/GetQuestListHandler.h"
#include "Logic/User/Handler/QuestClaimRewardHandler.h"
#include "Logic/User/Handler/SendGiftHandler.h"
#include "Logic/User/Handler/AddGiftFavoriteHandler.h"
#include "Logic/User/Handler/GetGiftFavoriteListHandler.h"
#include "Logic/User/Handler/RemoveGiftFavoriteHandler.h"
#include "Logic/User/Handler/AddFavoriteMaxHandler.h"
#include "Config/Item/ItemConfig.h"
#include "Logic/User/Handler/BlalcklistHandler.h"
#include "Logic/User/Handler/BountyForCaptureHandler.h"
#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/ChatHandlers.h"
#include "Logic/User/Handler/CheckUserNameHandler.h"
#include "Logic/User/Handler/DailyQuestHandlers.h"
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
#include "Logic/User/Handler/ItemHandlers.h"
#include "Logic/User/Handler/LearnSkillPointHandler.h"
#include "Logic/User/Handler/MainUIHandler.h"
#include "Logic/User/Handler/ModifyHeadHandler.h"
#include "Logic/User/Handler/ModifyHeroHeadHandler.h"
#include "Logic/User/Handler/ModifyHeroNameHandler.h"
#include "Logic/User/Handler/ModifyNicknameHandler.h"
#include "Logic/User/Handler/ModifyUserHeadlinesHandler.h"
#include "Logic/User/Handler/NoticeHandlers.h"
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
#include "Logic/User/Handler/ResearchHandlers.h"
#include "Logic/User/Handler/ResetSkillPointHandler.h"
#include "Logic/User/Handler/ResourceUpdateHandler.h"
#include "Logic/User/Handler/ReviveHeroHandler.h"
#include "Logic/User/Handler/SubscribeUserComment.h"
#include "Logic/User/Handler/UserGuideStepUpdateHandler.h"
#include "Logic/User/Handler/WriteUserCommentHandler.h"
#include "Logic/User/Validator/BuyItemValidator.h"
#include "Logic/User/Validator/ResearchValidator.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {
using engine::Value;
using engine::ValueMap;

// Builds the "item_params" shared by the buying and the using speed-up, so both describe the queue
// in the same way. The type travels as its enum number, which makes those numbers part of the
// protocol: queue 12 with QUEUE_TYPE_TRAP gives "queue_id" 12 and "queue_type" 9.
ValueMap itemParams(const std::string& targetUid, int queueId, UserManager::QueueType type) {
    return {{"target_uid", Value(targetUid)}, {"queue_id", Value(queueId)}, {"queue_type", Value(static_cast<int>(type))}};
}
}  // namespace

// The constructor is private, so the object is made by a lambda inside this member, which has
// access to it. The nothrow new gives null on a failed allocation instead of throwing, so a caller
// has to be ready for null.
UserManager* UserManager::getInstance() {
    return engine::process_instance::once<UserManager>([] { return new (std::nothrow) UserManager(); },
                                                       &UserManager::resetWithEngine);
}

// The whole table of the player's answers and pushes, in its order.
std::vector<UserManager::Registration> UserManager::registrations() {
    // A new handler needs just an entry here: init registers it and the destructor removes it by
    // its code. An answer's code is its request's command with an "e" in front, as "gu" and "egu"
    // or "rc" and "erc". Each call builds the vector afresh and asks every handler class for its
    // instance.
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
        {"er", ResearchHandler::getInstance()},
        {"eri", ResearchImmediateHandler::getInstance()},
        {"erc", ResearchCompleteHandler::getInstance()},
        {"ecr", CancelResearchHandler::getInstance()},
        {"egu", GetLordInfoHandler::getInstance()},
        {"egql", GetQuestListHandler::getInstance()},
        {"egcr", QuestClaimRewardHandler::getInstance()},
        {"ebi", BuyItemHandler::getInstance()},
        {"eui", UseItemHandler::getInstance()},
        {"egil", GetItemListHandler::getInstance()},
        {"pbl", BuffListHandler::getInstance()},
        {"pmui", MainUIHandler::getInstance()},
        {"egcml", GetChatMessageListHandler::getInstance()},
        {"escm", SendChatMessageHandler::getInstance()},
        {"eones", OpenNewExchangeShopHandler::getInstance()},
        {"eugsu", UserGuideStepUpdateHandler::getInstance()},
        {"egel", GetEffectListHandler::getInstance()},
        {"eps", PurchaseSuccessHandler::getInstance()},
        {"eqabd", QueueAccelerationByDiamondHandler::getInstance()},
        {"pmt", MessageTipsHandler::getInstance()},
        {"egopr", GetOnlinePrizeRewardHandler::getInstance()},
        {"eopc", OnlinePrizeCompleteHandler::getInstance()},
        {"pra", PushRatingHandler::getInstance()},
        {"era", RatingHandler::getInstance()},
        {"egb", BlalcklistHandler::getInstance()},
        {"eab", AddBlacklistHandler::getInstance()},
        {"edb", DeleteBlacklistHandler::getInstance()},
        {"egri", GetReinforcementInfoHandler::getInstance()},
        {"edqc", DailyQuestCompletedHander::getInstance()},
        {"edqr", DailyQuestRewardHandler::getInstance()},
        {"edqrbvf", DailyQuestRewardVipHandler::getInstance()},
        {"egdql", GetDailyQuestListHandler::getInstance()},
        {"erdq", RefreshDailyQuestHandler::getInstance()},
        {"esdq", StartDailyQuestHandler::getInstance()},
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
        {"pn", PushSystemNoticeHandler::getInstance()},
        {"ppsr", PushPurchaseScoreRewardHandler::getInstance()},
        {"pil", PushItemListHandler::getInstance()},
        {"efps", GetFirstPurchaseStatusHandler::getInstance()},
        {"efpr", GetFirstPurchaseRewardHandler::getInstance()},
        {"esg", SendGiftHandler::getInstance()},
        {"eagf", AddGiftFavoriteHandler::getInstance()},
        {"eggfl", GetGiftFavoriteListHandler::getInstance()},
        {"ergf", RemoveGiftFavoriteHandler::getInstance()},
        {"plo", PushLogOpenHandler::getInstance()},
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
    // Without a registry the whole setup is skipped, the purchase observers included, and
    // registeredCodes_ stays empty.
    if (registry == nullptr) return;
    for (const Registration& registration : registrations()) {
        registry->addHandler(registration.first, registration.second);
        // Noted along with each registration, so the destructor works from what was really
        // registered and need not build the table, and with it the handlers, again.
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

// Runs one validator whose inputs the caller has already set. The text is read after validate()
// has refused, so a validator can choose its wording by the reason it found.
bool UserManager::passes(RequestValidator& validator) {
    if (validator.validate()) return true;
    ValueMap notice{{"icon", "icon_tip0"}, {"text", validator.getText()}};
    // The notice is a local passed by address, so an observer must copy whatever it wants to keep
    // beyond the call.
    engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
    return false;
}

void UserManager::send(const std::string& command, const ValueMap& params) {
    // Without a client the request is dropped silently and the caller is not told. A method that
    // changes state along with its request must therefore test the client itself, as
    // doResearchComplete does.
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

void UserManager::doAddBlacklist(const std::string& userId) { send("ab", {{"black_uid", userId}}); }

// The ids become a list of integer values in the order given: 4 and 9 are sent as "ids" [4, 9]. An
// empty vector is not stopped here and sends an empty list.
void UserManager::doDeleteBlacklistInfo(const std::vector<int>& entryIds) {
    engine::ValueVector ids;
    ids.reserve(entryIds.size());
    for (int id : entryIds) ids.emplace_back(id);
    send("db", {{"ids", Value(std::move(ids))}});
}

void UserManager::doGetLordInfo(const std::string& userId) { send("gu", {{"target_id", userId}}); }

void UserManager::doGetMessageList(int channel) { send("gcml", {{"chat_channel", Value(channel)}}); }

void UserManager::doSendMessage(int channel, const std::string& text) {
    send("scm", {{"chat_channel", Value(channel)}, {"chat_message", Value(text)}});
}

// Checks the technology, then the queue, then the resources. Each failure returns at once, so the
// player sees one notice at most, for the first obstacle. The queue validator takes both ids,
// since it judges this technology in this queue. Nothing is marked locally: the queue is not set
// pending here.
void UserManager::doResearch(int techId, int queueId) {
    ResearchValidator research;
    research.setTechId(techId);
    if (!passes(research)) return;
    ResearchQueueValidator queue;
    queue.setQueueId(queueId);
    queue.setTechId(techId);
    if (!passes(queue)) return;
    ResearchResourceValidator resources;
    resources.setTechId(techId);
    if (!passes(resources)) return;
    send("r", {{"techid", Value(techId)}, {"queueid", Value(queueId)}});
}

// Runs no queue check, as the caller names no queue. The cost check is the validator for immediate
// research, not the one doResearch uses.
void UserManager::doResearchImmediate(int techId) {
    ResearchValidator research;
    research.setTechId(techId);
    if (!passes(research)) return;
    ResearchImmediateResourceValidator gems;
    gems.setTechId(techId);
    if (!passes(gems)) return;
    // The "queueid" key is still sent, with a fixed 0.
    send("ri", {{"techid", Value(techId)}, {"queueid", Value(0)}});
}

void UserManager::doResearchComplete(int techId, int queueId) {
    // Tested here because send reports nothing back. If the queue were set pending and the request
    // then lost, no answer would come to release it.
    SFSClient* client = SFSClient::getInstance();
    // A request that cannot go out changes nothing.
    if (client == nullptr || !client->isConnected() || !client->hasUser()) return;
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // A missing city or an unknown queue id only skips the mark; the request below still goes out.
    // The mark is set before sending, so it is in place before an answer can be handled.
    if (const std::shared_ptr<ResearchQueue> queue = city != nullptr ? city->getResearchQueue(queueId) : nullptr) {
        // Neither idle (free for a new research) nor offered again until the server answers.
        queue->setPending(true);
    }
    send("rc", {{"techid", Value(techId)}, {"queueid", Value(queueId)}});
}

// Leaves the queue's local state alone, the pending mark included.
void UserManager::doCancelResearch(int queueId) { send("cr", {{"queueid", Value(queueId)}}); }

void UserManager::doGetItemList(int kind) { send("gil", {{"type", Value(kind)}}); }

// Item and count go out as given, without a validator; the same holds for the other "ui" requests
// here.
void UserManager::doUseItem(int itemId, int count, bool bagFlag) {
    send("ui", {{"item_id", Value(itemId)}, {"item_nums", Value(count)}, {"bag_flag", Value(bagFlag)}});
}

// The choose-one form of the overload above, picked by the map in place of the flag.
void UserManager::doUseItem(int itemId, int count, const std::map<int, int>& chosen) {
    engine::ValueVector selected;
    selected.reserve(chosen.size());
    // Only the keys are sent; the mapped values are ignored, even a 0. The map iterates in key
    // order, so entries {7: 1, 3: 2} give "selected" [3, 7]. An empty map sends an empty list.
    for (const auto& entry : chosen) selected.emplace_back(entry.first);
    send("ui", {{"item_id", Value(itemId)},
                {"item_nums", Value(count)},
                {"bag_flag", Value(true)},
                {"item_params", Value(ValueMap{{"selected", Value(std::move(selected))}})}});
}

// The checked way to buy: the validator sees the item and the count, but not useFlag.
void UserManager::doBuyItem(int itemId, int count, bool useFlag) {
    BuyItemValidator purchase;
    purchase.setItemId(itemId);
    purchase.setItemNums(count);
    if (!passes(purchase)) return;
    doBuyItemDirectly(itemId, count, useFlag);
}

// Sends the purchase with no check and no notice, so a caller coming here directly must have done
// any checking it wants.
void UserManager::doBuyItemDirectly(int itemId, int count, bool useFlag) {
    send("bi", {{"item_id", Value(itemId)}, {"item_nums", Value(count)}, {"use", Value(useFlag)}});
}

// Repeats the check of doBuyItem instead of calling it, because this request also carries
// "item_params". The check covers the item and the count; the queue, its type and the target are
// sent as given.
void UserManager::doBuyAndUseBoostItem(int queueId, QueueType type, int itemId, int count,
                                       const std::string& targetUid) {
    BuyItemValidator purchase;
    purchase.setItemId(itemId);
    purchase.setItemNums(count);
    if (!passes(purchase)) return;
    send("bi", {{"item_id", Value(itemId)},
                {"item_nums", Value(count)},
                {"use", Value(true)},
                {"item_params", Value(itemParams(targetUid, queueId, type))}});
}

// The counterpart for an item that is used without buying, so no purchase check runs. "bag_flag"
// is fixed to false, where the choose-one use sends true.
void UserManager::doUseBoostItem(int queueId, QueueType type, int itemId, int count, const std::string& targetUid) {
    send("ui", {{"item_id", Value(itemId)},
                {"item_nums", Value(count)},
                {"bag_flag", Value(false)},
                {"item_params", Value(itemParams(targetUid, queueId, type))}});
}

// Takes the type first and the queue second, the reverse of the two boost methods. Both are plain
// ints here, so swapped arguments would compile and name a different queue.
void UserManager::doAccelerateQueue(int queueType, int queueId) {
    send("qabd", {{"queue_type", Value(queueType)}, {"queue_id", Value(queueId)}});
}

// The empty braces make an empty parameter map, so the command alone is the request.
void UserManager::doGetEffectList() { send("gel", {}); }
void UserManager::doGetExchangeList() { send("ones", {}); }
void UserManager::doSyncResource() { send("syncr", {}); }

void UserManager::doGetDailyQuestList() { send("gdql", {}); }
// The task requests send the id unchecked and differ only in their command, so picking the right
// method is up to the caller.
void UserManager::doStartDailyQuest(int id) { send("sdq", {{"id", Value(id)}}); }
void UserManager::doDailyQuestCompleted(int id) { send("dqc", {{"id", Value(id)}}); }
void UserManager::doDailyQuestReward(int id) { send("dqr", {{"id", Value(id)}}); }
void UserManager::doDailyQuestRewardVip(int id) { send("dqrbvf", {{"id", Value(id)}}); }
// Takes the kind of list, not a task id as its neighbours do; both are ints, so the compiler does
// not tell them apart.
void UserManager::doRefreshDailyQuest(int type) { send("rdq", {{"type", Value(type)}}); }
