#pragma once
// One kingdom of the kingdom list: its name, its king, whether it is open and
// its standing towards the player. Every read rewrites every field (an absent
// key gives its default). Held by shared pointers; no lock of its own.
// GL thread: answers fill it and screens read it.

#include <cstdint>
#include <string>

#include "base/Value.h"

class WorldServerData final {
public:
    enum ServerStatus : int32_t { Closed = 0, Opened = 1 };
    enum KingdomStatus : int32_t { Protected = 0, Enemy = 1 };

    virtual int32_t getServerId() const;
    virtual void setServerId(int32_t serverId);
    virtual std::string getServerName() const;
    virtual void setServerName(std::string serverName);
    virtual std::string getKingAllianceId() const;
    virtual void setKingAllianceId(std::string kingAllianceId);
    virtual std::string getKingAllianceShortName() const;
    virtual void setKingAllianceShortName(std::string kingAllianceShortName);
    virtual std::string getKingAllianceName() const;
    virtual void setKingAllianceName(std::string kingAllianceName);
    virtual std::string getKingUserId() const;
    virtual void setKingUserId(std::string kingUserId);
    virtual std::string getKingUserNickname() const;
    virtual void setKingUserNickname(std::string kingUserNickname);
    virtual ServerStatus getActivateStatus() const;
    virtual void setActivateStatus(ServerStatus activateStatus);
    // When the kingdom opens or opened, as the server gives it.
    virtual int64_t getActivateTime() const;
    virtual void setActivateTime(int64_t activateTime);
    virtual int32_t getPopulation() const;
    virtual void setPopulation(int32_t population);
    virtual KingdomStatus getKingdomStatus() const;
    virtual void setKingdomStatus(KingdomStatus kingdomStatus);

    // One element of the server list's "list".
    void fromValueMap(const engine::ValueMap& entry);

    bool isOpened() const;
    bool isClosed() const;
    bool isProtected() const;
    bool isEnemy() const;

private:
    int32_t serverId_ = 0;
    std::string serverName_;
    std::string kingAllianceId_;
    std::string kingAllianceShortName_;
    std::string kingAllianceName_;
    std::string kingUserId_;
    std::string kingUserNickname_;
    ServerStatus activateStatus_ = Closed;
    int64_t activateTime_ = 0;
    int32_t population_ = 0;
    KingdomStatus kingdomStatus_ = Protected;
};
