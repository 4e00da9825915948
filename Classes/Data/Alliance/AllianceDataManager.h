#pragma once
// The player's alliance data. For now only the player's own membership (the
// alliance id), as the session sets it from the server; every reset of the
// engine clears it. GL thread.

#include <string>

class AllianceDataManager {
public:
    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static AllianceDataManager* getInstance();

    AllianceDataManager(const AllianceDataManager&) = delete;
    AllianceDataManager& operator=(const AllianceDataManager&) = delete;

    // Whether the player's own membership holds an alliance id.
    bool hasAlliance() const { return !allianceId_.empty(); }
    const std::string& getAllianceId() const { return allianceId_; }
    // "" when the player left or has none.
    void setAllianceId(const std::string& id) { allianceId_ = id; }

private:
    AllianceDataManager() = default;
    static void initInstance();

    std::string allianceId_;
};
