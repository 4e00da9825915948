#pragma once
// The profile of one player (lord) as the profile screens show it: identity,
// portrait, name, kingdom and alliance.

#include <string>

#include "base/Value.h"

class LordInfo {
public:
    LordInfo() = default;
    virtual ~LordInfo();

    // The owner's user id.
    virtual std::string getTargetId() const;
    virtual void setTargetId(std::string targetId);
    virtual int getServerId() const;
    virtual void setServerId(int serverId);
    virtual int getWorldServerId() const;
    virtual void setWorldServerId(int worldServerId);
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getAllianceShortName() const;
    virtual void setAllianceShortName(std::string allianceShortName);
    virtual std::string getAllianceName() const;
    virtual void setAllianceName(std::string allianceName);
    virtual std::string getAllianceId() const;
    virtual void setAllianceId(std::string allianceId);

    // Reads the profile in place: "target_id" (text), "server_id",
    // "world_server_id" (the server id when absent), "head", "nickname",
    // "alliance_shortname", "alliance_name" and "aid"; an absent key gives
    // its field's empty value.
    void fromValueMap(const engine::ValueMap& record);

private:
    std::string targetId_;
    int serverId_ = 0;
    int worldServerId_ = 0;
    int head_ = 0;
    std::string nickname_;
    std::string allianceShortName_;
    std::string allianceName_;
    std::string allianceId_;
};
