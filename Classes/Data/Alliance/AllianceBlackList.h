#pragma once
// An alliance on the player's alliance's blacklist, as one element of the
// blacklist; and the paged list of them ("list").
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>
#include <utility>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceBlackList {
public:
    virtual ~AllianceBlackList() = default;

    virtual int32_t getId() const { return id_; }
    virtual void setId(int32_t value) { id_ = value; }
    virtual std::string getAllianceId() const { return allianceId_; }
    virtual void setAllianceId(std::string value) { allianceId_ = std::move(value); }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual std::string getShortName() const { return shortName_; }
    virtual void setShortName(std::string value) { shortName_ = std::move(value); }
    // The leader's user id as the blacklist sends it: a number.
    virtual int32_t getLeaderId() const { return leaderId_; }
    virtual void setLeaderId(int32_t value) { leaderId_ = value; }
    virtual std::string getLeaderName() const { return leaderName_; }
    virtual void setLeaderName(std::string value) { leaderName_ = std::move(value); }
    virtual int32_t getFlagShape() const { return flagShape_; }
    virtual void setFlagShape(int32_t value) { flagShape_ = value; }
    virtual int32_t getFlagColor() const { return flagColor_; }
    virtual void setFlagColor(int32_t value) { flagColor_ = value; }
    virtual int32_t getFlagIcon() const { return flagIcon_; }
    virtual void setFlagIcon(int32_t value) { flagIcon_ = value; }

    // Every field from its key; 0 or "" for a key the map lacks.
    void fromValueMap(const engine::ValueMap& map);

private:
    int32_t id_ = 0;
    std::string allianceId_;
    std::string name_;
    std::string shortName_;
    int32_t leaderId_ = 0;
    std::string leaderName_;
    int32_t flagShape_ = 0;
    int32_t flagColor_ = 0;
    int32_t flagIcon_ = 0;
};

class AllianceBlackListPageData : public PageScrollData<AllianceBlackList> {
public:
    AllianceBlackListPageData() : PageScrollData<AllianceBlackList>("list") {}
};
