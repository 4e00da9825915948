#pragma once
// One kingdom's war state as the kingdom-information push gives it: the war's
// state and times, the king with his alliance and its banner, and the titles
// granted in the kingdom. Every read rewrites every field (an absent key gives
// its default) and replaces the titles. Held by shared pointers; no lock of
// its own.
// GL thread: answers fill it and screens read it.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Value.h"

// One granted title: its holder and when it was granted.
struct KingdomTitle {
    std::string uid;
    std::string nickname;
    std::string allianceId;
    std::string allianceShortname;
    // The key of the kingdom-war title table.
    int32_t kingdomTitle = 0;
    int64_t datetime = 0;

    void fromValueMap(const engine::ValueMap& map);
};

class KingdomWarData final {
public:
    enum KingdomWarStatus : int32_t { Peace = 2, War = 3 };
    // Title id -> its holder; one holder per title.
    using TitleMap = std::unordered_map<int32_t, std::shared_ptr<KingdomTitle>>;

    KingdomWarData();

    virtual int64_t getCountdown() const;
    virtual void setCountdown(int64_t countdown);
    // Empty when the king has no alliance.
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
    virtual int32_t getKingUserHead() const;
    virtual void setKingUserHead(int32_t kingUserHead);
    virtual std::string getKingHeadline() const;
    virtual void setKingHeadline(std::string kingHeadline);
    virtual int32_t getKingVipStatus() const;
    virtual void setKingVipStatus(int32_t kingVipStatus);
    virtual int32_t getKingVipLevel() const;
    virtual void setKingVipLevel(int32_t kingVipLevel);
    // The king's per-server tile, as the server gives it.
    virtual int32_t getKingServerId() const;
    virtual void setKingServerId(int32_t kingServerId);
    virtual int32_t getKingX() const;
    virtual void setKingX(int32_t kingX);
    virtual int32_t getKingY() const;
    virtual void setKingY(int32_t kingY);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    // The menu counts down only while it is above 0.
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual KingdomWarStatus getStatus() const;
    virtual void setStatus(KingdomWarStatus status);
    virtual int32_t getKingAllianceFlagShape() const;
    virtual void setKingAllianceFlagShape(int32_t shape);
    virtual int32_t getKingAllianceFlagColor() const;
    virtual void setKingAllianceFlagColor(int32_t color);
    virtual int32_t getKingAllianceFlagIcon() const;
    virtual void setKingAllianceFlagIcon(int32_t icon);
    // The kingdom this record is about.
    virtual int32_t getServerId() const;
    virtual void setServerId(int32_t serverId);
    virtual int64_t getNextStartTime() const;
    virtual void setNextStartTime(int64_t nextStartTime);
    // The live title map.
    virtual TitleMap& getTitles();

    void fromValueMap(const engine::ValueMap& push);
    // Replaces the titles by those of "kingdom_title_list" (none without it);
    // the first element of a title id wins, elements without a whole-number
    // "kingdom_title" are skipped.
    void addTitles(const engine::ValueMap& map);

    bool isPeace() const;
    bool isWar() const;
    // Whether the player belongs to the king's alliance.
    bool isFriend() const;

private:
    int64_t countdown_ = 0;
    std::string kingAllianceId_;
    std::string kingAllianceShortName_;
    std::string kingAllianceName_;
    std::string kingUserId_;
    std::string kingUserNickname_;
    int32_t kingUserHead_ = 0;
    std::string kingHeadline_;
    int32_t kingVipStatus_ = 0;
    int32_t kingVipLevel_ = 0;
    int32_t kingServerId_ = 0;
    int32_t kingX_ = 0;
    int32_t kingY_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    KingdomWarStatus status_ = static_cast<KingdomWarStatus>(0);
    int32_t kingAllianceFlagShape_ = 0;
    int32_t kingAllianceFlagColor_ = 0;
    int32_t kingAllianceFlagIcon_ = 0;
    int32_t serverId_ = 0;
    int64_t nextStartTime_ = 0;
    TitleMap titles_;
};
