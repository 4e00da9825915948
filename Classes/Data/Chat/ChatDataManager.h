#pragma once
// The chat's data: the messages of the world channel (0) and the alliance
// channel (1) as the server's chat lists deliver them, one MessageData per
// message id, ordered by id (the largest is the newest). The chat answer
// handlers add items; the chat screens and the HUD's preview read copies of
// the maps, usually filtered; the preview empties a channel before asking for
// it again. Every reset of the engine empties both.
//
// GL thread; the recursive mutex guards the look-ups, insertions and clears.
// The whole-map getters take no lock: callers copy the map before walking it.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "Data/Chat/MessageData.h"
#include "base/Value.h"

class ChatDataManager {
public:
    using MessageMap = std::map<int64_t, std::shared_ptr<MessageData>>;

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

private:
    ChatDataManager() = default;
    static void initInstance();

    std::shared_ptr<MessageData> find(MessageMap& map, int64_t id);
    void add(MessageMap& map, const engine::ValueMap& item);
    void clear(MessageMap& map);

    std::recursive_mutex mutex_;
    MessageMap worldMessages_;
    MessageMap allianceMessages_;
};
