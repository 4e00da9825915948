#pragma once
// The player's own requests to the game server, and the registry of the
// handlers of their answers and of the player's pushes (registrations(), in
// its fixed order; each code once, to the one instance of its handler).
// Every request goes out through one send as an extension request with the
// asynchronous flag false; a request with checks runs them in order, and the
// first that fails posts "ui_error_message" with {"icon": "icon_tip0",
// "text": the check's text} and sends nothing.
//
// Use: UserManager::getInstance()->doResearch(techId, queueId). Requests on
// the GL thread; the manager is made once on first call from any thread, and
// its purchase state starts afresh with each engine reset.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Logic/User/ReceiptBook.h"
#include "base/Value.h"
#include "core/Notice.h"
#include "core/ProcessInstance.h"

class RequestValidator;
class ResponseHandler;

class UserManager {
public:
    // The kind of timed queue a speed-up applies to, sent as "queue_type".
    enum QueueType : int {
        QUEUE_TYPE_BUILDING = 1,
        QUEUE_TYPE_RESEARCH = 2,
        QUEUE_TYPE_TRAINING = 3,
        QUEUE_TYPE_HOSPITAL = 4,
        QUEUE_TYPE_MARCH = 5,
        QUEUE_TYPE_FORGE = 6,
        QUEUE_TYPE_TIMED_TASK = 7,
        QUEUE_TYPE_TRAP = 9,
    };

    // Posted, without an object, after every blacklist answer.
    static constexpr const char* kBlacklistUpdated = "ui_backlist_updated";
    // Posted by the add answer (its value map as the object) before kBlacklistUpdated.
    static constexpr const char* kBlacklistAdded = "ui_add_blacklist";
    // Posted by the remove answer before kBlacklistUpdated.
    static constexpr const char* kBlacklistDeleted = "ui_delete_blacklist";
    // Posted by a chat list or send answer (its value map as the object).
    static constexpr const char* kMessageUpdated = "ui_message_updated";

    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager; null only when it could not be allocated.
    static UserManager* getInstance();

    UserManager(const UserManager&) = delete;
    UserManager& operator=(const UserManager&) = delete;
    // Removes the registrations of init.
    ~UserManager();

    // The answer and push codes and their handlers, in registration order.
    static std::vector<Registration> registrations();
    // The codes init registered, in order.
    const std::vector<std::string>& getRegisteredCodes() const { return registeredCodes_; }

    // Blacklist: "ab" with {"black_uid"}; "db" with {"ids": the entry ids as integers}.
    void doAddBlacklist(const std::string& userId);
    void doDeleteBlacklistInfo(const std::vector<int>& entryIds);
    // "gu" with {"target_id": the player id}: another player's profile; its
    // answer "egu" stores it (GameUser::getLordInfo) and posts
    // "ui_lord_info_updated", a refusal "ui_get_lord_info_error".
    void doGetLordInfo(const std::string& userId);

    // Chat: "gcml" with {"chat_channel"}; "scm" with {"chat_channel",
    // "chat_message": the text unchanged}. The channel is sent as given; the
    // chat screen checks the text (MessageValidator) before it sends.
    void doGetMessageList(int channel);
    void doSendMessage(int channel, const std::string& text);

    // Research. "r" {"techid", "queueid"} after the research, queue and
    // resource checks; "ri" {"techid", "queueid": 0} after the research and
    // gem checks; "cr" {"queueid"} unchecked.
    void doResearch(int techId, int queueId);
    void doResearchImmediate(int techId);
    // "rc" {"techid", "queueid"}: the finish of a research whose time is up.
    // The queue waits for the answer (pending: neither idle nor due again)
    // and is given back on a refusal or an answer without its queue; a
    // request that cannot go out changes nothing and sends nothing.
    void doResearchComplete(int techId, int queueId);
    void doCancelResearch(int queueId);

    // Items. "gil" {"type"}; "ui" {"item_id", "item_nums", "bag_flag"}; the
    // choose-one use sends the chosen entries' keys, ascending, as
    // "item_params" {"selected"} with "bag_flag" true; "bi" {"item_id",
    // "item_nums", "use"} after the purchase check (BuyItemValidator), or
    // unchecked by doBuyItemDirectly.
    void doGetItemList(int kind);
    void doUseItem(int itemId, int count, bool bagFlag);
    void doUseItem(int itemId, int count, const std::map<int, int>& chosen);
    void doBuyItem(int itemId, int count, bool useFlag);
    void doBuyItemDirectly(int itemId, int count, bool useFlag);
    // Speed-ups of a running queue: "bi" with "use" true (checked) or "ui"
    // with "bag_flag" false, each with "item_params" {"target_uid",
    // "queue_id", "queue_type"}.
    void doBuyAndUseBoostItem(int queueId, QueueType type, int itemId, int count, const std::string& targetUid);
    void doUseBoostItem(int queueId, QueueType type, int itemId, int count, const std::string& targetUid);
    // "qabd" {"queue_type", "queue_id"}; "gel" and "ones" with no parameters.
    void doAccelerateQueue(int queueType, int queueId);
    void doGetEffectList();
    void doGetExchangeList();

    // "syncr" with no parameters; its answer has no handler (the resources
    // come by the push "pr").
    void doSyncResource();

    // Timed tasks: "gdql" (no parameters), "sdq", "dqc", "dqr", "dqrbvf" with
    // {"id": the task id}, "rdq" with {"type": the list kind}.
    void doGetDailyQuestList();
    void doStartDailyQuest(int id);
    void doDailyQuestCompleted(int id);
    void doDailyQuestReward(int id);
    void doDailyQuestRewardVip(int id);
    void doRefreshDailyQuest(int type);

    // ---- Quests, profiles, skills, heroes, the first purchase, prizes, the
    // gold store, comment walls, the blacklist list, gifts and settings
    // (UserManagerPlayerRequests.cpp; the store's results and the answers of
    // "ps", UserManagerStoreResults.cpp). A request with a validator that
    // refuses sends nothing and posts "ui_error_message" with {"icon":
    // "icon_tip0", "text": the validator's text}.

    // "gql": the quest list. "gcr" {"quest_detail_id"}: claims a quest's reward.
    void doGetQuestList();
    void doQuestClaimReward(int questId);

    // "muh" {"head", "use_item"}, checked against the lord portraits and item 1000043.
    void doModifyUserHead(int head, bool useItem);
    // "mun" {"nickname", "use_item"}; the renaming popup checks the name first.
    void doModifyUserName(const std::string& nickname, bool useItem);
    // "muhl" {"headlines"}.
    void doModifyUserHeadlines(const std::string& headlines);
    // "mhh" {"hero_head", "use_item"}, checked against the hero portraits and item 1000041.
    void doModifyHeroHead(int head, bool useItem);
    // "mhn" {"hero_name", "use_item"}.
    void doModifyHeroName(const std::string& name, bool useItem);
    // "cn" {"nickname"}: its answer's "flag" tells whether the name is free.
    void doCheckUserName(const std::string& nickname);
    // "ghi" {"target_id"}: a hero's record, keyed by its owner's id.
    void doGetHeroInfo(const std::string& targetId);

    // "lsp" {"skill_id"}, checked by LearnSkillPointValidator.
    void doLearnSkillPoint(int skillId);
    // "rsp" {"reset_type", "use_item"}, checked by ResetSkillPointValidator.
    void doResetSkillPoint(int resetType, bool useItem);

    // "rher" {"head"}.
    void doRecruitHero(int head);
    // "rhe" with {"purchase": true}, {"purchase_by_contribution": true} or no key (an item).
    void doReviveHeroByCoin();
    void doReviveHeroByLoyalty();
    void doReviveHeroByItem();
    // "bfc" {"add_bounty": the amount as a double}.
    void doBountyForCapture(double amount);
    // "gri" {"target_uid"}.
    void doGetReinforcementInfo(const std::string& targetUid);
    // Send nothing: the alliance invitations are the alliance logic's.
    void doGetAllianceInvitationList();
    void doGetAllianceInvitedList();

    // The store's results, observed from init: a receipt goes to "ps" for
    // verification; a store error shows "ui_exchange_error" (PurchaseWindows). The store took
    // the payment by then: the receipt stays in the player's store
    // (PendingPurchases) until the answer to "ps" or its refusal, and goes
    // again after each login ("loading_user_login_ok") until then; one whose
    // sends are lost or go unanswered goes again at growing intervals. Only an
    // answer of its own ends it (settlePurchase, refusePurchase).
    void doGooglePlayPurchaseSuccess(const engine::Notice& object);
    void doGooglePlayPurchaseError(const engine::Notice& object);
    void doApplePurchaseSuccess(const engine::Notice& object);
    void doApplePurchaseError(const engine::Notice& object);
    // "fps" and "fpr" with empty maps: the first-purchase offer and its reward.
    void doGetFirstPurchaseStatus();
    void doGetFirstPurchaseReward();

    // "gopr": claims the online prize; "opc": its countdown is over.
    void doGetOnlinePrizeReward();
    void doPrizeComplete();
    // "ugsu" {"guide"}: the tutorial step reached.
    void doUpdateGuideStep(int step);
    // "ig" {"type"}: an idle-time hint of that kind.
    void doGetIdleGuide(int type);

    // "gbi", "d" {"receipt" integer, "diamond" double}, "dc", "cd": the gold store deposit.
    void doGetBankInfo();
    void doGoldStoreDeposit(int receipt, double diamond);
    void doGoldStoreDepositComplete();
    void doGoldStoreDepositCancel();
    // "ra" and "fl": the rating and the like were given.
    void doRate();
    void doFacebookLike();

    // "gucl" {"target_uid", "target_server_id", "last_comment_time"}: a wall
    // page before the oldest held comment (milliseconds, 64-bit; 0 first).
    void doGetUserCommentList(const std::string& ownerId, int serverId, int64_t lastCommentTime);
    // "gucs" {"target_uid"}.
    void doGetUserCommentSession(const std::string& ownerId);
    // "wuc" {"target_uid", "target_server_id", "comment"}.
    void doWriteUserComment(const std::string& ownerId, int serverId, const std::string& text);
    // "duc" {"comment_id", "comment_uid", "comment_server_id"}.
    void doDeleteUserComment(const std::string& ownerId, int commentId, int commentServerId);
    // "suc" {"subscribe_type": 0 follow, 1 stop, "subscribe_uid"}.
    void doSubscribeUserComment(const std::string& ownerId);
    void doUnsubscribeUserComment(const std::string& ownerId);

    // "gb": the blacklist.
    void doGetBlacklistInfo();

    // "sg" {"target_uid", "item_id"}, "agf" and "rgf" {"item_id"}, "ggfl" {"target_uid"}.
    void doSendGift(const std::string& targetUid, int itemId);
    void doAddGiftFavorite(int itemId);
    void doGetGiftFavoriteList(const std::string& targetUid);
    void doRemoveGiftFavorite(int itemId);

    // "setting" with {"push": the switch of kinds 0..n-1, 2 where none is held},
    // {"block_word": 1 or 0}, {"translate": {code: value}} or {"language": code}.
    void doSetPush();
    void doSetBlockWord(bool on);
    void doSetTranslateLanguage(const std::string& languageCode, int value);
    void doSetLanguage(const std::string& languageCode);

    // What an answer of "ps" did to the kept receipts.
    using Settled = ReceiptBook::Settled;
    // The receipts' book judges the answers of "ps" (ReceiptBook): the
    // success answer credits the receipt it names, a refusal ends a kept
    // receipt only when its refusals are certainly its own.
    Settled settlePurchase(const engine::ValueMap& answer);
    Settled refusePurchase(const engine::ValueMap& refusal);

private:
    UserManager() = default;
    friend class engine::process_instance::Steps;  // runs the private init

    // Registers the handlers and observes the store's results.
    void init();
    // The engine's reset emptied the centre: the store's results and the
    // login are observed again (the receipts' book starts afresh with the
    // engine by itself).
    void resetWithEngine();
    // The four store notifications and the login, added by init and the
    // reset, removed by the destructor.
    void addPurchaseObservers();
    void removePurchaseObservers();

    // True when the check passes; otherwise posts its refusal notice.
    static bool passes(RequestValidator& validator);
    static void send(const std::string& command, const engine::ValueMap& params);

    std::vector<std::string> registeredCodes_;
};
