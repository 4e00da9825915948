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

private:
    UserManager() = default;
    static void initInstance();

    std::vector<std::string> registeredCodes_;
};
