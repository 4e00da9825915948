#pragma once
// What the client remembers on the device between runs, in the key-value user
// store. For now only the per-player value maps: a per-user key is the player
// id followed directly by the setting name; maps are stored as JSON text.

#include <memory>
#include <mutex>
#include <string>

#include "base/Value.h"

class LocalDataManager {
public:
    // The process-wide instance, made once on first call from any thread;
    // null only when it could not be allocated.
    static LocalDataManager* getInstance();

    LocalDataManager(const LocalDataManager&) = delete;
    LocalDataManager& operator=(const LocalDataManager&) = delete;

    // The session player's id, else the last player who logged in on this
    // device ("jux_user_id"), else the empty text.
    std::string getUserId() const;
    // Player id + key.
    std::string getUserKey(const std::string& key) const;

    // The map stored for the current player under the setting name; empty when
    // nothing is stored or the text is not a JSON object.
    engine::ValueMap getUserValueMap(const std::string& key) const;
    // Stores the map as JSON text (an empty map as "{}") and flushes the store.
    // Nothing is written when the per-user key is empty.
    void setUserValueMap(const std::string& key, const engine::ValueMap& map);

private:
    LocalDataManager() = default;
    static void initInstance();
};
