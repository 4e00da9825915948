#pragma once
// The people of an alliance: one member as the alliance's member list gives
// it, the player's own membership with the rank-based privilege test, and one
// member's line of the alliance's points summary. Plain records held by shared
// pointers; every reading writes every field (a missing key gives "" or 0).
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>

#include "base/Value.h"

class AllianceMember {
public:
    // The leader's rank; ranks run from 1 to 5.
    static constexpr int32_t kLeaderPrivilege = 5;

    AllianceMember() = default;
    virtual ~AllianceMember() = default;

    // A missing "server_id" or "world_server_id" takes the player's own.
    void fromValueMap(const engine::ValueMap& map);
    // An empty map; no field is written into it.
    engine::ValueMap toValueMap() const;

    bool isAllianceLeader() const;

    virtual std::string getId() const;
    virtual void setId(std::string id);
    virtual int32_t getHead() const;
    virtual void setHead(int32_t head);
    virtual int32_t getPrivilege() const;
    virtual void setPrivilege(int32_t privilege);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getHeadlines() const;
    virtual void setHeadlines(std::string headlines);
    virtual int32_t getPower() const;
    virtual void setPower(int32_t power);
    virtual int64_t getKills() const;
    virtual void setKills(int64_t kills);
    virtual int32_t getOnline() const;
    virtual void setOnline(int32_t online);
    // Seconds of server time since the epoch.
    virtual int64_t getOfflineTime() const;
    virtual void setOfflineTime(int64_t offlineTime);
    virtual int32_t getX() const;
    virtual void setX(int32_t x);
    virtual int32_t getY() const;
    virtual void setY(int32_t y);
    virtual int32_t getServerId() const;
    virtual void setServerId(int32_t serverId);
    virtual int32_t getWorldServerId() const;
    virtual void setWorldServerId(int32_t worldServerId);
    // Reinforcements stationed in the member's city and their maximum (0:
    // the city takes none).
    virtual int32_t getReinforce() const;
    virtual void setReinforce(int32_t reinforce);
    virtual int32_t getReinforceMax() const;
    virtual void setReinforceMax(int32_t reinforceMax);

private:
    std::string id_;
    int32_t head_ = 0;
    int32_t privilege_ = 0;
    std::string nickname_;
    std::string headlines_;
    int32_t power_ = 0;
    int64_t kills_ = 0;
    int32_t online_ = 0;
    int64_t offlineTime_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t serverId_ = 0;
    int32_t worldServerId_ = 0;
    int32_t reinforce_ = 0;
    int32_t reinforceMax_ = 0;
};

// The player's own membership. Outside any alliance the alliance id is empty
// and the rank 0.
class AllianceMemberInfo {
public:
    AllianceMemberInfo() = default;
    virtual ~AllianceMemberInfo() = default;

    void fromValueMap(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;

    // Whether the player's rank reaches the lowest rank that the rank table
    // allows for the function; a function the table does not limit is open to
    // everybody, a player outside any alliance included.
    bool hasPrivilege(int32_t functionId) const;
    bool isLeader() const;
    // Leaves the alliance: ids "", rank and join time 0; the contribution and
    // the joined flag stay.
    void clear();

    virtual std::string getId() const;
    virtual void setId(std::string id);
    virtual std::string getAllianceId() const;
    virtual void setAllianceId(std::string allianceId);
    virtual int32_t getAlliancePrivilege() const;
    virtual void setAlliancePrivilege(int32_t privilege);
    virtual int32_t getContribution() const;
    virtual void setContribution(int32_t contribution);
    virtual int32_t getJoinedAlliance() const;
    virtual void setJoinedAlliance(int32_t joinedAlliance);
    // Whole seconds.
    virtual int64_t getAllianceJoinTime() const;
    virtual void setAllianceJoinTime(int64_t joinTime);

private:
    std::string id_;
    std::string allianceId_;
    int32_t alliancePrivilege_ = 0;
    int32_t contribution_ = 0;
    int32_t joinedAlliance_ = 0;
    int64_t allianceJoinTime_ = 0;
};

// One member's earned and spent alliance points.
class AllianceMemberContribution {
public:
    AllianceMemberContribution() = default;
    virtual ~AllianceMemberContribution() = default;

    void fromValueMap(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;

    virtual int32_t getContribution() const;
    virtual void setContribution(int32_t contribution);
    virtual int32_t getConsumedContribution() const;
    virtual void setConsumedContribution(int32_t consumed);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);

private:
    int32_t contribution_ = 0;
    int32_t consumedContribution_ = 0;
    std::string nickname_;
};
