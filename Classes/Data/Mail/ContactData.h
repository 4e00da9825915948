#pragma once
// The contacts of the mail recipient picker: one player the user can write
// to (ContactData), read from a contact page of the server, an alliance
// member or a lord's profile; and the server-paged contacts of one contact
// type (ContactPageData), kept within five pages of the page last received.
// Kills and power keep the server's 64 bits.
//
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceData;
class AllianceMember;
class LordInfo;

class ContactData {
public:
    virtual ~ContactData() = default;

    // Every field from its key, or empty / 0 when the key is absent; the type
    // is the page set's.
    void fromValueMap(const engine::ValueMap& map);
    // The member's player with the player's own server and the alliance's
    // names; id, mail id and type stay.
    void fromAllianceMember(const AllianceData& alliance, const AllianceMember& member);
    // The lord's player; id, mail id and type stay.
    void fromLordInfo(const LordInfo& lord);
    // One record kept for each function, overwritten by every call.
    static ContactData& getContactFromAllianceMember(const AllianceData& alliance, const AllianceMember& member);
    static ContactData& getContactFromLordInfo(const LordInfo& lord);

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual int getMailId() const { return mailId_; }
    virtual void setMailId(int id) { mailId_ = id; }
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual std::string getOwnerId() const { return ownerId_; }
    virtual void setOwnerId(std::string id) { ownerId_ = std::move(id); }
    virtual int getOwnerServerId() const { return ownerServerId_; }
    virtual void setOwnerServerId(int serverId) { ownerServerId_ = serverId; }
    virtual std::string getOwnerName() const { return ownerName_; }
    virtual void setOwnerName(std::string name) { ownerName_ = std::move(name); }
    virtual int getOwnerHead() const { return ownerHead_; }
    virtual void setOwnerHead(int head) { ownerHead_ = head; }
    virtual std::string getOwnerAllianceId() const { return ownerAllianceId_; }
    virtual void setOwnerAllianceId(std::string id) { ownerAllianceId_ = std::move(id); }
    virtual std::string getOwnerAllianceName() const { return ownerAllianceName_; }
    virtual void setOwnerAllianceName(std::string name) { ownerAllianceName_ = std::move(name); }
    virtual std::string getOwnerAllianceShortName() const { return ownerAllianceShortName_; }
    virtual void setOwnerAllianceShortName(std::string name) { ownerAllianceShortName_ = std::move(name); }
    virtual int64_t getKills() const { return kills_; }
    virtual void setKills(int64_t kills) { kills_ = kills; }
    virtual int64_t getPower() const { return power_; }
    virtual void setPower(int64_t power) { power_ = power; }

private:
    int id_ = 0;
    int mailId_ = 0;
    int type_ = 0;
    std::string ownerId_;
    int ownerServerId_ = 0;
    std::string ownerName_;
    int ownerHead_ = 0;
    std::string ownerAllianceId_;
    std::string ownerAllianceName_;
    std::string ownerAllianceShortName_;
    int64_t kills_ = 0;
    int64_t power_ = 0;
};

class ContactPageData : public PageScrollData<ContactData> {
public:
    ContactPageData() : PageScrollData<ContactData>("list") {}

    // The type first, then the counts and the page as every paged list reads
    // them; each contact of the new page takes this set's type.
    void fromValueMap(const engine::ValueMap& answer) override;
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    // A new empty map the caller owns.
    engine::ValueMap* toValueMap() const { return new engine::ValueMap(); }

private:
    int type_ = 0;
};
