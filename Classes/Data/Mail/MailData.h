#pragma once
// Stand-in for one mail: its sender as the mail lists show him (user id,
// kingdom, alliance, portrait head and city buffs). The mail's content and
// reader come with the mail screens. Setters only assign.

#include <memory>
#include <string>
#include <unordered_map>

class CityBuffData;

class MailData {
public:
    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    virtual ~MailData() = default;

    virtual std::string getOwnerId() const { return ownerId_; }
    virtual void setOwnerId(std::string id) { ownerId_ = std::move(id); }
    virtual int getOwnerServerId() const { return ownerServerId_; }
    virtual void setOwnerServerId(int serverId) { ownerServerId_ = serverId; }
    virtual std::string getOwnerAllianceId() const { return ownerAllianceId_; }
    virtual void setOwnerAllianceId(std::string id) { ownerAllianceId_ = std::move(id); }
    virtual int getOwnerHead() const { return ownerHead_; }
    virtual void setOwnerHead(int head) { ownerHead_ = head; }
    // The sender's city buffs by buff type.
    BuffMap& getBuffs() { return buffs_; }

private:
    std::string ownerId_;
    int ownerServerId_ = 0;
    std::string ownerAllianceId_;
    int ownerHead_ = 0;
    BuffMap buffs_;
};
