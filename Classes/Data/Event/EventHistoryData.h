#pragma once
// One finished score event of the event history: identity, time window (in
// the unit the server sends), texts, the kingdom, alliance and player result
// rows as they came, and the rank rewards of players and alliances. A present
// list key replaces its list; an absent one keeps it.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Event/EventRankRewardContent.h"
#include "base/Value.h"

class EventHistoryData {
public:
    EventHistoryData() = default;
    virtual ~EventHistoryData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getEventId() const;
    virtual void setEventId(int eventId);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getOrder() const;
    virtual void setOrder(int order);
    virtual std::string getLevel() const;
    virtual void setLevel(std::string level);

    EventRankRewardContents& getRankRewardContents();
    EventRankRewardContents& getAllianceRankRewardContents();
    std::vector<engine::ValueMap>& getKingdomDatas();
    std::vector<engine::ValueMap>& getAllianceDatas();
    std::vector<engine::ValueMap>& getRankDatas();

    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    int eventId_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    std::string name_;
    std::string icon_;
    int order_ = 0;
    std::string level_;
    EventRankRewardContents rankRewardContents_;
    EventRankRewardContents allianceRankRewardContents_;
    std::vector<engine::ValueMap> kingdomDatas_;
    std::vector<engine::ValueMap> allianceDatas_;
    std::vector<engine::ValueMap> rankDatas_;
};
