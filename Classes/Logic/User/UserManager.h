#pragma once
// The player's own requests to the game server. For now the blacklist's (the
// lord manage window blocks and unblocks players through it) and the chat
// list of a channel (the HUD's chat preview reloads through it). Creating the
// manager registers the handlers of their answers; each request goes out at
// once, unchecked (the room test belongs to the calling screen), and its
// answer replaces the held blacklist and tells the screens. It also
// registers the pushes of the city's resources ("pr"), the lord's power
// ("ppower"), the hero's level ("pgl") and the main interface ("pmui").
//
// Use: UserManager::getInstance()->doAddBlacklist(userId). Requests on the GL
// thread; the manager is made once on first call from any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ResponseHandler;

class UserManager {
public:
    // Posted, without an object, after every blacklist answer.
    static constexpr const char* kBlacklistUpdated = "ui_backlist_updated";
    // Posted by the add answer (its value map as the object) before kBlacklistUpdated.
    static constexpr const char* kBlacklistAdded = "ui_add_blacklist";
    // Posted by the remove answer before kBlacklistUpdated.
    static constexpr const char* kBlacklistDeleted = "ui_delete_blacklist";
    // Posted by a chat list answer (its value map as the object).
    static constexpr const char* kMessageUpdated = "ui_message_updated";

    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager; null only when it could not be allocated.
    static UserManager* getInstance();

    UserManager(const UserManager&) = delete;
    UserManager& operator=(const UserManager&) = delete;
    // Removes the registrations of init.
    ~UserManager();

    void init();
    // The answer codes and handlers, in registration order.
    static std::vector<Registration> registrations();

    // "ab" with {"black_uid": the user id}.
    void doAddBlacklist(const std::string& userId);
    // "db" with {"ids": the entry ids, in order, as integers}.
    void doDeleteBlacklistInfo(const std::vector<int>& entryIds);
    // "gu" with {"target_id": the player id}: another player's profile; its
    // answer "egu" stores it (GameUser::getLordInfo) and posts
    // "ui_lord_info_updated", a refusal "ui_get_lord_info_error".
    void doGetLordInfo(const std::string& userId);
    // "gcml" with {"chat_channel": the channel}, whatever its value.
    void doGetMessageList(int channel);
    // "ui" with {"item_id", "item_nums", "bag_flag"}: uses items of the bag.
    void doUseItem(int itemId, int count, bool bagFlag);
    // "bi" with {"item_id", "item_nums", "use"}: buys items (and uses them at
    // once with the use flag). An unknown item or a count below 1 sends
    // nothing and posts "ui_error_message" with {"icon": "icon_tip0", "text":
    // "W203009"}.
    void doBuyItem(int itemId, int count, bool useFlag);

    // ---- Quests, profiles, skills, heroes, purchases, prizes, the gold store,
    // comment walls, the blacklist list, gifts and settings
    // (UserManagerRequestsB.cpp). A request with a validator that refuses
    // sends nothing and posts "ui_error_message" with {"icon": "icon_tip0",
    // "text": the validator's text}.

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
    // verification; a store error posts "ui_exchange_error".
    void doGooglePlayPurchaseSuccess(void* object);
    void doGooglePlayPurchaseError(void* object);
    void doApplePurchaseSuccess(void* object);
    void doApplePurchaseError(void* object);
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

    // The four store notifications, added by init and removed by the destructor.
    void addPurchaseObservers();
    void removePurchaseObservers();

private:
    UserManager() = default;
    static void initInstance();

    std::vector<std::string> registeredCodes_;
};
