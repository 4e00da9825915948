#pragma once
// One member of an alliance as the alliance's member list gives it, and the
// player's own membership record. Plain records: the data manager keeps them.

#include <algorithm>
#include <string>
#include <vector>

#include "base/Value.h"

class AllianceMember {
public:
    virtual ~AllianceMember() = default;

    // Missing keys give "" and 0.
    void fromValueMap(const engine::ValueMap& map);

    virtual const std::string& getId() const { return id_; }
    virtual int getHead() const { return head_; }
    virtual int getPrivilege() const { return privilege_; }
    virtual const std::string& getNickname() const { return nickname_; }
    virtual int getX() const { return x_; }
    virtual int getY() const { return y_; }
    virtual int getWorldServerId() const { return worldServerId_; }
    // Reinforcements stationed in the member's city and their maximum (0:
    // the city takes none).
    virtual int getReinforce() const { return reinforce_; }
    virtual int getReinforceMax() const { return reinforceMax_; }

private:
    std::string id_;
    int head_ = 0;
    int privilege_ = 0;
    std::string nickname_;
    int x_ = 0;
    int y_ = 0;
    int worldServerId_ = 0;
    int reinforce_ = 0;
    int reinforceMax_ = 0;
};

// The player's own membership: its alliance id and the privileges (function
// ids) that the player's rank holds, as the session sets them.
class AllianceMemberInfo {
public:
    explicit AllianceMemberInfo(std::string allianceId) : allianceId_(std::move(allianceId)) {}
    const std::string& getAllianceId() const { return allianceId_; }

    void setPrivileges(std::vector<int> privileges) { privileges_ = std::move(privileges); }
    bool hasPrivilege(int privilege) const {
        return std::find(privileges_.begin(), privileges_.end(), privilege) != privileges_.end();
    }

private:
    std::string allianceId_;
    std::vector<int> privileges_;
};
