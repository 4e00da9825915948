/*
 * Holds plain values behind one virtual getter and setter per field; a setter stores what it is
 * given without checking it or adjusting another field. The bulk read goes through these setters,
 * so an override in a derived class also sees the values that come from a map. Single setters
 * serve small changes between two reads. Until the first read the fields hold the initialisers
 * below, which differ from the defaults of a read for the flag and the rank titles.
 */
#pragma once
// One alliance as the game server describes it: identity, leader, flag,
// membership, gift level, totals, texts, openness and the titles of its five
// ranks. Created empty, filled from a server map and handed out by shared
// pointer; the same record serves the player's own alliance and every
// alliance shown elsewhere. GL thread.

#include <cstdint>
#include <string>
#include <utility>

#include "base/Value.h"

class AllianceData {
public:
    // Virtual so that a derived record can be deleted through an AllianceData pointer.
    virtual ~AllianceData() = default;

    // Sets every field: from its key, or, for a key the map lacks, 0, empty or
    // (rank titles) the default title of the rank. Nothing is merged.
    void fromValueMap(const engine::ValueMap& map);
    // The title of rank n (1 to 5) when the server names none.
    static std::string defaultRankName(int rank);

    // Text getters return copies, so a result stays valid when the record is read again. Text
    // setters take their argument by value and move it in, which spares a copy for a temporary.
    virtual std::string getId() const { return id_; }
    virtual void setId(std::string value) { id_ = std::move(value); }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual std::string getShortName() const { return shortName_; }
    virtual void setShortName(std::string value) { shortName_ = std::move(value); }
    // Text here, while AllianceBlackList reads its "leader" key as a number; convert one of them
    // before comparing the two.
    virtual std::string getLeader() const { return leader_; }
    virtual void setLeader(std::string value) { leader_ = std::move(value); }
    virtual std::string getLeaderName() const { return leaderName_; }
    virtual void setLeaderName(std::string value) { leaderName_ = std::move(value); }
    virtual int32_t getLeaderLordIcon() const { return leaderLordIcon_; }
    virtual void setLeaderLordIcon(int32_t value) { leaderLordIcon_ = value; }
    virtual int32_t getFlagShape() const { return flagShape_; }
    virtual void setFlagShape(int32_t value) { flagShape_ = value; }
    virtual int32_t getFlagColor() const { return flagColor_; }
    virtual void setFlagColor(int32_t value) { flagColor_ = value; }
    virtual int32_t getFlagIcon() const { return flagIcon_; }
    virtual void setFlagIcon(int32_t value) { flagIcon_ = value; }
    virtual int32_t getMember() const { return member_; }
    virtual void setMember(int32_t value) { member_ = value; }
    // Stored as sent: setMember does not hold the member count to this maximum.
    virtual int32_t getMemberMax() const { return memberMax_; }
    virtual void setMemberMax(int32_t value) { memberMax_ = value; }
    virtual int32_t getGiftExp() const { return giftExp_; }
    virtual void setGiftExp(int32_t value) { giftExp_ = value; }
    virtual int32_t getGiftLevel() const { return giftLevel_; }
    virtual void setGiftLevel(int32_t value) { giftLevel_ = value; }
    // Kills and power are 64-bit here, as a total above 2,147,483,647 would not fit an int32_t.
    // Keep that width in code that sums or compares them.
    virtual int64_t getKills() const { return kills_; }
    virtual void setKills(int64_t value) { kills_ = value; }
    virtual std::string getAnnouncement() const { return announcement_; }
    virtual void setAnnouncement(std::string value) { announcement_ = std::move(value); }
    virtual std::string getSlogan() const { return slogan_; }
    virtual void setSlogan(std::string value) { slogan_ = std::move(value); }
    virtual int32_t getDomain() const { return domain_; }
    virtual void setDomain(int32_t value) { domain_ = value; }
    virtual std::string getLanguage() const { return language_; }
    virtual void setLanguage(std::string value) { language_ = std::move(value); }
    virtual int64_t getPower() const { return power_; }
    virtual void setPower(int64_t value) { power_ = value; }
    // Kept as the number sent rather than as a bool; 0 also stands for a key the map lacked.
    virtual int32_t getIsOpen() const { return isOpen_; }
    virtual void setIsOpen(int32_t value) { isOpen_ = value; }
    // 64-bit, unlike the creation time of an AllianceComment.
    virtual int64_t getCreateTime() const { return createTime_; }
    virtual void setCreateTime(int64_t value) { createTime_ = value; }
    // Holds finished text. A default title is built during the read and stored like a sent one, so
    // a later change of the string table shows after the next read.
    virtual std::string getRank1Name() const { return rank1Name_; }
    virtual void setRank1Name(std::string value) { rank1Name_ = std::move(value); }
    virtual std::string getRank2Name() const { return rank2Name_; }
    virtual void setRank2Name(std::string value) { rank2Name_ = std::move(value); }
    virtual std::string getRank3Name() const { return rank3Name_; }
    virtual void setRank3Name(std::string value) { rank3Name_ = std::move(value); }
    virtual std::string getRank4Name() const { return rank4Name_; }
    virtual void setRank4Name(std::string value) { rank4Name_ = std::move(value); }
    virtual std::string getRank5Name() const { return rank5Name_; }
    virtual void setRank5Name(std::string value) { rank5Name_ = std::move(value); }
    virtual int32_t getHasModifyShortName() const { return hasModifyShortName_; }
    virtual void setHasModifyShortName(int32_t value) { hasModifyShortName_ = value; }
    // Also written on its own by AllianceDataManager::addInventories, when a shop answer brings
    // new points for the player's alliance.
    virtual int32_t getLoyaltyPoints() const { return loyaltyPoints_; }
    virtual void setLoyaltyPoints(int32_t value) { loyaltyPoints_ = value; }
    virtual int32_t getBlackId() const { return blackId_; }
    virtual void setBlackId(int32_t value) { blackId_ = value; }
    virtual std::string getNewsAnnouncement() const { return newsAnnouncement_; }
    virtual void setNewsAnnouncement(std::string value) { newsAnnouncement_ = std::move(value); }

private:
    std::string id_;
    std::string name_;
    std::string shortName_;
    std::string leader_;
    std::string leaderName_;
    int32_t leaderLordIcon_ = 0;
    // The three flag parts start at 1, but a read without the banner keys sets them to 0, so a new
    // record and one read from an empty map differ here.
    int32_t flagShape_ = 1;
    int32_t flagColor_ = 1;
    int32_t flagIcon_ = 1;
    int32_t member_ = 0;
    int32_t memberMax_ = 0;
    int32_t giftExp_ = 0;
    int32_t giftLevel_ = 0;
    int64_t kills_ = 0;
    std::string announcement_;
    std::string slogan_;
    int32_t domain_ = 0;
    std::string language_;
    int64_t power_ = 0;
    int32_t isOpen_ = 0;
    int64_t createTime_ = 0;
    // Rank titles are empty until the first read; construction does not fill in the defaults.
    std::string rank1Name_;
    std::string rank2Name_;
    std::string rank3Name_;
    std::string rank4Name_;
    std::string rank5Name_;
    int32_t hasModifyShortName_ = 0;
    int32_t loyaltyPoints_ = 0;
    int32_t blackId_ = 0;
    std::string newsAnnouncement_;
};
