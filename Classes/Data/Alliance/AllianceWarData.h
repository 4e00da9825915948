#pragma once
// One alliance war as the server's war maps give it: a rally a member leads
// against a target, or a team defence gathering troops around a member. It
// holds the kind, the time span (server clock, ms), both ends on the world
// map, both sides (leader, alliance, troops, members) and the rally slots,
// and answers the readers' questions: which side the player's alliance is on
// (the war tag), whether the player leads or joins a side, and which kind of
// war it is. AllianceDataManager keeps the records; GL thread, no lock of its
// own (the data manager parses under its lock).

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "base/Value.h"

// The side of a war as the player's alliance sees it.
enum WarTag : int32_t {
    WAR_TAG_ATTACK = 0,   // the player's alliance attacks
    WAR_TAG_DEFENCE = 1,  // every other war
};

// One member taking part in a side of a war.
struct AllianceWarMemberInfo {
    int head = 0;
    std::string uid;
    std::string nickname;
};

class AllianceWarData {
public:
    // One place of a rally.
    struct Slot {
        int state = 0;  // 0 locked, 1 unlocked and empty, 2 taken by a member
        std::string uid;
        std::string nickname;
    };

    AllianceWarData() = default;
    explicit AllianceWarData(int id) : id_(id) {}
    virtual ~AllianceWarData() = default;

    // Reads one server war map. Every scalar is overwritten (absent keys give
    // their defaults; the two server ids the player's world server); the
    // member lists and slots change only when their key is there.
    void fromValueMap(const engine::ValueMap& map);
    // A new empty map: nothing of the record is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

    WarTag getWarTag() const;
    bool isAttacker() const;
    bool isAttackLeader() const;
    bool isDefenseLeader() const;
    bool isAttackMember() const;
    bool isDefenseMember() const;
    bool isTeamRally() const { return type_ == 2; }
    bool isTeamAttack() const { return type_ == 3; }
    bool isTeamDefense() const { return type_ == 4 || type_ == 5 || type_ == 6; }
    bool isAboutRally() const { return type_ == 2 || type_ == 4; }

    const std::vector<Slot>& getSlots() const { return slots_; }
    // The slot at the index of getSlots(); outside it the failure is logged
    // and none comes back.
    std::optional<Slot> getSlot(int index) const;

    virtual int getId() const { return id_; }
    virtual void setId(int v) { id_ = v; }
    virtual int getType() const { return type_; }
    virtual void setType(int v) { type_ = v; }
    virtual int64_t getStartTime() const { return startTime_; }
    virtual void setStartTime(int64_t v) { startTime_ = v; }
    virtual int64_t getEndTime() const { return endTime_; }
    virtual void setEndTime(int64_t v) { endTime_ = v; }
    virtual int getStartX() const { return startX_; }
    virtual void setStartX(int v) { startX_ = v; }
    virtual int getStartY() const { return startY_; }
    virtual void setStartY(int v) { startY_ = v; }
    virtual int getStartServerId() const { return startServerId_; }
    virtual void setStartServerId(int v) { startServerId_ = v; }
    virtual int getEndX() const { return endX_; }
    virtual void setEndX(int v) { endX_ = v; }
    virtual int getEndY() const { return endY_; }
    virtual void setEndY(int v) { endY_ = v; }
    virtual int getEndServerId() const { return endServerId_; }
    virtual void setEndServerId(int v) { endServerId_ = v; }
    virtual int getMemberCount() const { return memberCount_; }
    virtual void setMemberCount(int v) { memberCount_ = v; }
    virtual int getMemberLimit() const { return memberLimit_; }
    virtual void setMemberLimit(int v) { memberLimit_ = v; }
    virtual std::string getAttackerUserId() const { return attackerUserId_; }
    virtual void setAttackerUserId(std::string v) { attackerUserId_ = std::move(v); }
    virtual std::string getAttackerAllianceId() const { return attackerAllianceId_; }
    virtual void setAttackerAllianceId(std::string v) { attackerAllianceId_ = std::move(v); }
    virtual std::string getAttackerAllianceShortName() const { return attackerAllianceShortName_; }
    virtual void setAttackerAllianceShortName(std::string v) { attackerAllianceShortName_ = std::move(v); }
    virtual std::string getAttackerAllianceName() const { return attackerAllianceName_; }
    virtual void setAttackerAllianceName(std::string v) { attackerAllianceName_ = std::move(v); }
    virtual std::string getAttackerName() const { return attackerName_; }
    virtual void setAttackerName(std::string v) { attackerName_ = std::move(v); }
    virtual int getAttackerTroopsTotal() const { return attackerTroopsTotal_; }
    virtual void setAttackerTroopsTotal(int v) { attackerTroopsTotal_ = v; }
    virtual int getAttackerTroopsMax() const { return attackerTroopsMax_; }
    virtual void setAttackerTroopsMax(int v) { attackerTroopsMax_ = v; }
    virtual const std::vector<AllianceWarMemberInfo>& getAttackerAllianceMembers() const { return attackerMembers_; }
    virtual void setAttackerAllianceMembers(const std::vector<AllianceWarMemberInfo>& v) { attackerMembers_ = v; }
    virtual std::string getDefenderUserId() const { return defenderUserId_; }
    virtual void setDefenderUserId(std::string v) { defenderUserId_ = std::move(v); }
    virtual std::string getDefenderAllianceId() const { return defenderAllianceId_; }
    virtual void setDefenderAllianceId(std::string v) { defenderAllianceId_ = std::move(v); }
    virtual std::string getDefenderAllianceShortName() const { return defenderAllianceShortName_; }
    virtual void setDefenderAllianceShortName(std::string v) { defenderAllianceShortName_ = std::move(v); }
    virtual std::string getDefenderAllianceName() const { return defenderAllianceName_; }
    virtual void setDefenderAllianceName(std::string v) { defenderAllianceName_ = std::move(v); }
    virtual std::string getDefenderName() const { return defenderName_; }
    virtual void setDefenderName(std::string v) { defenderName_ = std::move(v); }
    virtual int getDefenderTroopsTotal() const { return defenderTroopsTotal_; }
    virtual void setDefenderTroopsTotal(int v) { defenderTroopsTotal_ = v; }
    virtual int getDefenderTroopsMax() const { return defenderTroopsMax_; }
    virtual void setDefenderTroopsMax(int v) { defenderTroopsMax_ = v; }
    virtual const std::vector<AllianceWarMemberInfo>& getDefenderAllianceMembers() const { return defenderMembers_; }
    virtual void setDefenderAllianceMembers(const std::vector<AllianceWarMemberInfo>& v) { defenderMembers_ = v; }
    virtual int getPageNo() const { return pageNo_; }
    virtual void setPageNo(int v) { pageNo_ = v; }
    virtual int getNo() const { return no_; }
    virtual void setNo(int v) { no_ = v; }

private:
    int id_ = 0;
    int type_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    int startServerId_ = 0;
    int endX_ = 0;
    int endY_ = 0;
    int endServerId_ = 0;
    int memberCount_ = 0;
    int memberLimit_ = 0;
    std::string attackerUserId_;
    std::string attackerAllianceId_;
    std::string attackerAllianceShortName_;
    std::string attackerAllianceName_;
    std::string attackerName_;
    int attackerTroopsTotal_ = 0;
    int attackerTroopsMax_ = 0;
    std::vector<AllianceWarMemberInfo> attackerMembers_;
    std::string defenderUserId_;
    std::string defenderAllianceId_;
    std::string defenderAllianceShortName_;
    std::string defenderAllianceName_;
    std::string defenderName_;
    int defenderTroopsTotal_ = 0;
    int defenderTroopsMax_ = 0;
    std::vector<AllianceWarMemberInfo> defenderMembers_;
    int pageNo_ = 0;
    int no_ = 0;
    std::vector<Slot> slots_;
};
