#pragma once
// The session player's state root. For now only the facts the service bridges
// read: the player id, the lord name, the kingdom and the server clock offset.
// The login answer sets them; every reset of the engine clears them.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class General;

class GameUser {
public:
    // The process-wide instance, made once on first call from any thread;
    // null only when it could not be allocated.
    static GameUser* getInstance();

    GameUser(const GameUser&) = delete;
    GameUser& operator=(const GameUser&) = delete;

    // The player's id; empty before a login.
    std::string getId() const;
    void setId(const std::string& id);
    // The lord's name; empty when there is no lord record.
    std::string getUserName() const;
    void setUserName(const std::string& name);
    // The player's world server (kingdom) id as last set from the server.
    int getWorldServerId() const;
    void setWorldServerId(int worldServerId);
    // Server clock minus client clock in milliseconds; 0 until set.
    int64_t getTimeDiff() const;
    void setTimeDiff(int64_t timeDiff);
    // The player's stored new-user tutorial step; 0 until set.
    int getGuide() const;
    void setGuide(int guide);
    // The player's own general; null when there is none.
    std::shared_ptr<General> getGeneral() const;
    void setGeneral(std::shared_ptr<General> general);

    // Empties the player state.
    void resetAllData();

private:
    GameUser() = default;
    static void initInstance();

    mutable std::recursive_mutex mutex_;
    std::string id_;
    std::string userName_;
    int worldServerId_ = 0;
    int64_t timeDiff_ = 0;
    int guide_ = 0;
    std::shared_ptr<General> general_;
};
