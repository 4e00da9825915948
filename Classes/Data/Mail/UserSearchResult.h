#pragma once
// One player found by a player search or proposed for an invitation, as the
// answer lists it. Missing or mistyped keys read as empty or 0.

#include <cstdint>
#include <string>

#include "base/Value.h"

class UserSearchResult {
public:
    UserSearchResult() = default;
    explicit UserSearchResult(const engine::ValueMap& map) { fromValueMap(map); }

    void fromValueMap(const engine::ValueMap& map);

    const std::string& getUserId() const { return userId_; }
    int32_t getServerId() const { return serverId_; }
    const std::string& getNickname() const { return nickname_; }
    const std::string& getHeadlines() const { return headlines_; }
    const std::string& getAllianceId() const { return allianceId_; }
    const std::string& getAllianceShortName() const { return allianceShortName_; }
    int32_t getHead() const { return head_; }
    int32_t getLevel() const { return level_; }
    int64_t getPower() const { return power_; }
    int64_t getKills() const { return kills_; }
    int32_t getInvitedId() const { return invitedId_; }
    int32_t getBlackId() const { return blackId_; }

    // No pending invitation and no alliance.
    bool canInvited() const { return invitedId_ <= 0 && allianceId_.empty(); }
    // Not on the alliance's blacklist yet.
    bool canBlock() const { return blackId_ <= 0; }

private:
    std::string userId_;
    int32_t serverId_ = 0;
    std::string nickname_;
    std::string headlines_;
    std::string allianceId_;
    std::string allianceShortName_;
    int32_t head_ = 0;
    int32_t level_ = 0;
    int64_t power_ = 0;
    int64_t kills_ = 0;
    int32_t invitedId_ = 0;
    int32_t blackId_ = 0;
};
