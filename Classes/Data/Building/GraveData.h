#pragma once
// One hero that died in battle, as a grave answer lists it: its name, level
// and portrait, its owner's name, alliance and VIP level, and when it died
// (server seconds). Every read rewrites every field.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <string>

#include "base/Value.h"

class GraveData {
public:
    GraveData() = default;
    virtual ~GraveData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getHeroName() const;
    virtual void setHeroName(std::string name);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getAllianceShortName() const;
    virtual void setAllianceShortName(std::string shortName);
    // Privilege 1-5 in the alliance; 0 or less: none.
    virtual int getAllianceRank() const;
    virtual void setAllianceRank(int rank);
    virtual int getVipLevel() const;
    virtual void setVipLevel(int vipLevel);
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getUpdateTime() const;
    virtual void setUpdateTime(int updateTime);

    void fromValueMap(const engine::ValueMap& record);
    // The fields with the nickname under "nick_name".
    engine::ValueMap toValueMap() const;

private:
    int id_ = 0;
    std::string heroName_;
    std::string nickname_;
    std::string allianceShortName_;
    int allianceRank_ = 0;
    int vipLevel_ = 0;
    int head_ = 0;
    int level_ = 0;
    int updateTime_ = 0;
};
