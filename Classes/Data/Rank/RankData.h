#pragma once
// One entry of a leaderboard: who (user id, name, alliance) holds which rank
// with which score. RankData is an entry of a board's rank list; FirstRankData is the first-ranked entry of a board, shown
// on the list of boards, and also names the board's type. The score is the
// server's "int_value" (a 64-bit integer) or "float_value" (a double, which
// wins when both come); with neither it keeps its value, null at first.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <string>

#include "base/Value.h"

class RankEntry {
public:

    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    virtual int getRank() const;
    virtual void setRank(int rank);
    virtual engine::Value getPoint() const;
    virtual void setPoint(engine::Value point);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getAllianceId() const;
    virtual void setAllianceId(std::string allianceId);
    virtual std::string getAllianceName() const;
    virtual void setAllianceName(std::string allianceName);
    virtual std::string getAllianceShortName() const;
    virtual void setAllianceShortName(std::string allianceShortName);

    // "uid", "rank", "nickname", "alliance_id", "alliance_name",
    // "alliance_short_name" (defaults 0 or empty), then the score.
    void fromValueMap(const engine::ValueMap& record);

protected:
    RankEntry() = default;
    ~RankEntry() = default;

private:
    std::string uid_;
    int rank_ = 0;
    engine::Value point_;
    std::string nickname_;
    std::string allianceId_;
    std::string allianceName_;
    std::string allianceShortName_;
};

// Records are held through shared pointers of their own type.
class RankData final : public RankEntry {};

class FirstRankData final : public RankEntry {
public:
    virtual int getType() const;
    virtual void setType(int type);

    // "type" (default 0), then the fields of every entry.
    void fromValueMap(const engine::ValueMap& record);

private:
    int type_ = 0;
};
