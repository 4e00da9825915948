#pragma once
// One player found by a player search or proposed for an invitation, as the
// answer lists it. Missing or mistyped keys read as empty or 0.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>
#include <utility>

#include "base/Value.h"

class UserSearchResult {
public:
    UserSearchResult() = default;
    explicit UserSearchResult(const engine::ValueMap& map) { fromValueMap(map); }

    virtual ~UserSearchResult() = default;

    void fromValueMap(const engine::ValueMap& map);

    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string id) { userId_ = std::move(id); }
    virtual int32_t getServerId() const { return serverId_; }
    virtual void setServerId(int32_t id) { serverId_ = id; }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(std::string name) { nickname_ = std::move(name); }
    virtual std::string getHeadlines() const { return headlines_; }
    virtual void setHeadlines(std::string headlines) { headlines_ = std::move(headlines); }
    virtual std::string getAllianceId() const { return allianceId_; }
    virtual void setAllianceId(std::string id) { allianceId_ = std::move(id); }
    virtual std::string getAllianceShortName() const { return allianceShortName_; }
    virtual void setAllianceShortName(std::string name) { allianceShortName_ = std::move(name); }
    virtual int32_t getHead() const { return head_; }
    virtual void setHead(int32_t head) { head_ = head; }
    virtual int32_t getLevel() const { return level_; }
    virtual void setLevel(int32_t level) { level_ = level; }
    virtual int64_t getPower() const { return power_; }
    virtual void setPower(int64_t power) { power_ = power; }
    virtual int64_t getKills() const { return kills_; }
    virtual void setKills(int64_t kills) { kills_ = kills; }
    virtual int32_t getInvitedId() const { return invitedId_; }
    virtual void setInvitedId(int32_t id) { invitedId_ = id; }
    virtual int32_t getBlackId() const { return blackId_; }
    virtual void setBlackId(int32_t id) { blackId_ = id; }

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
