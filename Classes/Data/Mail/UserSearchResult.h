#pragma once
// One player found by a search by nickname, as the search answers send it:
// read from "user_id", "server_id", "nickname", "headlines", "alliance_id",
// "alliance_shortname", "head", "stronghold_lv", "power", "kills",
// "invited_id" and "black_id"; a missing key reads as empty or 0. A plain
// value; any thread.

#include <cstdint>
#include <string>

#include "base/Value.h"

class UserSearchResult {
public:
    void fromValueMap(const engine::ValueMap& map);

    const std::string& getUserId() const { return userId_; }
    int getServerId() const { return serverId_; }
    const std::string& getNickname() const { return nickname_; }
    const std::string& getHeadlines() const { return headlines_; }
    const std::string& getAllianceId() const { return allianceId_; }
    const std::string& getAllianceShortName() const { return allianceShortName_; }
    int getHead() const { return head_; }
    int getStrongholdLevel() const { return strongholdLevel_; }
    int64_t getPower() const { return power_; }
    int64_t getKills() const { return kills_; }
    int getInvitedId() const { return invitedId_; }
    int getBlackId() const { return blackId_; }
    // Not on the alliance's blacklist yet: its blacklist id is 0 or below.
    bool canBlock() const { return blackId_ <= 0; }

private:
    std::string userId_;
    int serverId_ = 0;
    std::string nickname_;
    std::string headlines_;
    std::string allianceId_;
    std::string allianceShortName_;
    int head_ = 0;
    int strongholdLevel_ = 0;
    int64_t power_ = 0;
    int64_t kills_ = 0;
    int invitedId_ = 0;
    int blackId_ = 0;
};
