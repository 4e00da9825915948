/*
 * Stores world and alliance chat messages in two maps ordered by message id and keeps each from
 * growing without bound. An item passes the checks in add, becomes a record and is inserted, after
 * which trim may drop old ones under the same lock. Each map has its own trim threshold, which
 * trim raises and clear sets back. The filter functions work on a map handed in by the caller and
 * take no lock themselves.
 */
#include "Data/Chat/ChatDataManager.h"

#include <cstddef>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"

namespace {

// Runs the locked step; a failure is logged and the step stops there.
template <typename Step>
void guarded(std::recursive_mutex& mutex, Step step) {
    // The lock guard is destroyed before a handler runs, so logging happens with the mutex free.
    // Changes the step made before it failed remain.
    try {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        // The step may call guarded again on the same thread, as the mutex is recursive.
        step();
    } catch (const std::logic_error& error) {
        ENGINE_LOG("ChatDataManager logic error %s", error.what());
    } catch (const std::exception& error) {
        ENGINE_LOG("ChatDataManager error %s", error.what());
    }
}
}  // namespace

ChatDataManager* ChatDataManager::getInstance() {
    return engine::process_instance::once<ChatDataManager>([] { return new (std::nothrow) ChatDataManager(); },
                                                           &ChatDataManager::resetAllData);
}

// The shared pointer is copied under the lock, so the record stays alive for the caller even if
// trim erases it from the map.
std::shared_ptr<MessageData> ChatDataManager::find(MessageMap& map, int64_t id) {
    std::shared_ptr<MessageData> found;
    guarded(mutex_, [&] {
        auto it = map.find(id);
        if (it != map.end()) found = it->second;
    });
    return found;
}

std::shared_ptr<MessageData> ChatDataManager::getWorldMessageData(int64_t id) { return find(worldMessages_, id); }
std::shared_ptr<MessageData> ChatDataManager::getAllianceMessageData(int64_t id) {
    return find(allianceMessages_, id);
}

// Items without an id, of an invalid type or with an id already stored are dropped before a record
// is built. The local id decides the class, which has to be known before fromValueMap fills the
// object.
void ChatDataManager::add(MessageMap& map, std::size_t& trimAt, const engine::ValueMap& item) {
    auto idValue = item.find("id");
    if (idValue == item.end()) return;
    const int64_t id = string_to_timestamp(idValue->second.asString());
    if (!MessageData::isValidMessage(try_get_int_value(item, "type", 0))) return;
    if (find(map, id) != nullptr) return;  // the first record of an id stays
    std::shared_ptr<MessageData> record;
    if (try_get_string_value(item, "local_id", "") == MessageData::kKingdomTitleLocalId) {
        record = std::make_shared<KingdomTitleMessageData>();
    } else {
        record = std::make_shared<MessageData>();
    }
    record->fromValueMap(item);
    guarded(mutex_, [&] {
        // The lookup above ran under a separate lock; should the id have been inserted since,
        // emplace still leaves the first record in place.
        map.emplace(record->getId(), record);
        trim(map, trimAt);
    });
}

// Walks from the highest id down until kShownMessages showable ones are counted. For example, with
// room for 2 shown and 1 other, and ids 1 to 6 of which 3 and 6 can be shown: 6 and 5 stay, 4 is
// erased as a surplus other, 3 completes the share, and 1 and 2 go at the end. That leaves 3, 5
// and 6.
void ChatDataManager::trim(MessageMap& map, std::size_t& trimAt) {
    if (map.size() <= trimAt) return;
    // From the newest down to the oldest one that must stay; past their share
    // the others go on the way, so a flood cannot push shown ones out.
    constexpr std::size_t kOthers = kKeptMessages - kShownMessages;
    std::size_t shown = 0;
    std::size_t others = 0;
    auto oldestKept = map.end();
    while (oldestKept != map.begin() && shown < kShownMessages) {
        --oldestKept;
        if (oldestKept->second != nullptr && canBeShown(*oldestKept->second)) {
            ++shown;
        } else if (others < kOthers) {
            ++others;
        } else {
            oldestKept = map.erase(oldestKept);  // the newer one, already counted
        }
    }
    // Everything older than the last one counted goes. If the walk reached the beginning first,
    // the range is empty.
    map.erase(map.begin(), oldestKept);
    // The next walk waits until kShownMessages more records have come in, so not every insert pays
    // for one.
    trimAt = map.size() + kShownMessages;
}

void ChatDataManager::addWorldMessageData(const engine::ValueMap& item) {
    add(worldMessages_, worldTrimAt_, item);
}

// An item naming another alliance is dropped, as is one naming any alliance while the alliance
// store is absent. An item without "a_id" is taken as it is.
void ChatDataManager::addAllianceMessageData(const engine::ValueMap& item) {
    const std::string allianceId = try_get_string_value(item, "a_id", "");
    if (!allianceId.empty()) {
        const AllianceDataManager* alliance = AllianceDataManager::getInstance();
        if (alliance == nullptr || allianceId != alliance->getAllianceId()) return;
    }
    add(allianceMessages_, allianceTrimAt_, item);
}

void ChatDataManager::clear(MessageMap& map, std::size_t& trimAt) {
    guarded(mutex_, [&] {
        // Set back before the early return, so the threshold starts over even when the map is
        // already empty.
        trimAt = kShownMessages;
        if (map.empty()) return;
        MessageMap().swap(map);
    });
}

void ChatDataManager::clearWorldMessageDatas() { clear(worldMessages_, worldTrimAt_); }
void ChatDataManager::clearAllianceMessageDatas() { clear(allianceMessages_, allianceTrimAt_); }

void ChatDataManager::resetAllData() {
    clearWorldMessageDatas();
    clearAllianceMessageDatas();
}

// The blacklist applies to normal messages alone, and without a user nobody counts as blacklisted.
// trim relies on this to decide which records use up the shown share.
bool ChatDataManager::canBeShown(const MessageData& message) {
    if (message.isAllianceCard() && !isNewAllianceCard()) return false;
    if (!message.isNormalMessage()) return true;
    const GameUser* user = GameUser::getInstance();
    return user == nullptr || !user->isInBlacklist(message.getUID());
}

namespace {

// Unlike canBeShown, this tests the blacklist for messages of each kind.
bool filteredIn(const MessageData* message, const GameUser* user, bool cards) {
    if (message == nullptr) return false;
    if (user != nullptr && user->isInBlacklist(message->getUID())) return false;
    return cards || !message->isAllianceCard();
}

}  // namespace

// The user and the card setting are read once, so the whole pass uses the same ones. The result is
// a new map that shares the records with the one passed in.
ChatDataManager::MessageMap ChatDataManager::getFilteredMessage(const MessageMap& messages) {
    MessageMap kept;
    const GameUser* user = GameUser::getInstance();
    const bool cards = isNewAllianceCard();
    for (const auto& [id, message] : messages) {
        if (filteredIn(message.get(), user, cards)) kept.emplace(id, message);
    }
    return kept;
}

// Walks back from the highest id and stops at the count, without copying the whole map. With ids 1
// to 5, 4 filtered out and a count of 2, the result is 5, then 3.
std::vector<std::shared_ptr<MessageData>> ChatDataManager::getNewestFilteredMessages(const MessageMap& messages,
                                                                                     std::size_t count) {
    std::vector<std::shared_ptr<MessageData>> newest;
    const GameUser* user = GameUser::getInstance();
    const bool cards = isNewAllianceCard();
    for (auto it = messages.rbegin(); it != messages.rend() && newest.size() < count; ++it) {
        if (filteredIn(it->second.get(), user, cards)) newest.push_back(it->second);
    }
    return newest;
}
