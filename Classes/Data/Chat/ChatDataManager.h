#pragma once
// The chat's data: the messages of the world channel (0) and the alliance
// channel (1) as the server's chat lists deliver them, one MessageData per
// message id, ordered by id (the largest is the newest). The chat answer
// handlers add items; the chat screens read copies of the maps, the HUD's
// preview walks them for its newest lines; the preview empties a channel
// before asking for it again. Every reset of the engine empties both.
//
// A channel keeps what its list can show: the newest kShownMessages messages
// that can be shown, and of the others among them the newest, up to
// kKeptMessages in all; older ones are dropped as new ones come.
//
// GL thread; the recursive mutex guards the look-ups, insertions and clears.
// The whole-map getters take no lock: callers copy the map before walking it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Data/Chat/MessageData.h"
#include "base/Value.h"

class ChatDataManager {
public:
    using MessageMap = std::map<int64_t, std::shared_ptr<MessageData>>;

    // The rows a channel's list shows at most.
    static constexpr std::size_t kShownMessages = 100;
    // The messages a channel keeps at most after a trim, so that a flood of
    // blocked senders cannot grow it without end.
    static constexpr std::size_t kKeptMessages = 10 * kShownMessages;

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static ChatDataManager* getInstance();

    ChatDataManager(const ChatDataManager&) = delete;
    ChatDataManager& operator=(const ChatDataManager&) = delete;

    MessageMap& getWorldMessageDatas() { return worldMessages_; }
    MessageMap& getAllianceMessageDatas() { return allianceMessages_; }
    std::shared_ptr<MessageData> getWorldMessageData(int64_t id);
    std::shared_ptr<MessageData> getAllianceMessageData(int64_t id);
    // One chat-list item; dropped without "id", with a type of 4 or above, or
    // (alliance) naming another alliance than the player's. A known id keeps
    // its first record.
    void addWorldMessageData(const engine::ValueMap& item);
    void addAllianceMessageData(const engine::ValueMap& item);
    void clearWorldMessageDatas();
    void clearAllianceMessageDatas();
    void resetAllData();

    // A new map without the messages of blocked senders and, unless the
    // "new_alliance_card" switch is on, without alliance cards.
    static MessageMap getFilteredMessage(const MessageMap& messages);
    // The newest messages getFilteredMessage keeps, newest first, at most
    // count of them: the map is walked, not copied.
    static std::vector<std::shared_ptr<MessageData>> getNewestFilteredMessages(const MessageMap& messages,
                                                                               std::size_t count);
    // Whether a channel's list can show the message once it is measured: not
    // an alliance card while the "new_alliance_card" switch is off, nor a
    // player message of a blocked sender.
    static bool canBeShown(const MessageData& message);

private:
    ChatDataManager() = default;

    std::shared_ptr<MessageData> find(MessageMap& map, int64_t id);
    void add(MessageMap& map, std::size_t& trimAt, const engine::ValueMap& item);
    void clear(MessageMap& map, std::size_t& trimAt);
    // Drops what the list can no longer show once the map is past trimAt,
    // which then lies kShownMessages above what is kept: one walk a hundred
    // additions.
    static void trim(MessageMap& map, std::size_t& trimAt);

    std::recursive_mutex mutex_;
    MessageMap worldMessages_;
    MessageMap allianceMessages_;
    std::size_t worldTrimAt_ = kShownMessages;
    std::size_t allianceTrimAt_ = kShownMessages;
};
