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
// the GL thread; the manager is made once on first call from any thread.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"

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

    void init();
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

private:
    UserManager() = default;
    static void initInstance();

    // True when the check passes; otherwise posts its refusal notice.
    static bool passes(RequestValidator& validator);
    static void send(const std::string& command, const engine::ValueMap& params);

    std::vector<std::string> registeredCodes_;
};
