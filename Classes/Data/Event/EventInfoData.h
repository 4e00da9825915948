#pragma once
// One score event, running or coming: identity and type, status (-1 when the
// server gives none; 2 and 3 count down), the city level it is meant for, its
// time window in milliseconds of the server clock (the server sends seconds),
// the player's and the alliance's scores, ranks and targets, the kingdoms it
// concerns, the stage and rank rewards, what earns points and the alliance's
// member ranking. Every scalar is rewritten on every read; a list only when
// its key is present.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Event/EventMemberScore.h"
#include "Data/Event/EventRankRewardContent.h"
#include "base/Value.h"

class RewardContent;
class ScoreDesc;

class EventInfoData {
public:
    using RewardContents = std::vector<std::shared_ptr<RewardContent>>;
    using ScoreDescs = std::vector<std::shared_ptr<ScoreDesc>>;

    EventInfoData() = default;
    virtual ~EventInfoData();

    virtual int getEventId() const;
    virtual void setEventId(int eventId);
    virtual int getType() const;
    virtual void setType(int type);
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual int getStrongholdLevel() const;
    virtual void setStrongholdLevel(int level);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual int64_t getMyScore() const;
    virtual void setMyScore(int64_t score);
    virtual int getMyRank() const;
    virtual void setMyRank(int rank);
    virtual const std::vector<int64_t>& getTargetScores() const;
    virtual void setTargetScores(const std::vector<int64_t>& scores);
    virtual int64_t getMyAllianceScore() const;
    virtual void setMyAllianceScore(int64_t score);
    virtual int getMyAllianceRank() const;
    virtual void setMyAllianceRank(int rank);
    virtual const std::vector<int64_t>& getAllianceTargetScores() const;
    virtual void setAllianceTargetScores(const std::vector<int64_t>& scores);
    virtual int64_t getMyKingdomAllianceScore() const;
    virtual void setMyKingdomAllianceScore(int64_t score);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getOrder() const;
    virtual void setOrder(int order);
    virtual std::string getLevel() const;
    virtual void setLevel(std::string level);
    virtual const std::vector<int>& getKingdoms() const;
    virtual void setKingdoms(const std::vector<int>& kingdoms);

    RewardContents& getRewardContents();
    RewardContents& getAllianceRewardContents();
    EventRankRewardContents& getRankRewardContents();
    EventRankRewardContents& getAllianceRankRewardContents();
    ScoreDescs& getScoreDescs();
    // The alliance's members, highest score first, equal scores by name.
    std::vector<EventMemberScore>& getMemberScores();

    void fromValueMap(const engine::ValueMap& record);

    // Whole seconds to the end while the status is 2 or 3 (negative once
    // past by a second), else 0.
    int getCountdownTime() const;
    // One of the score descriptions is of a kingdom killing type.
    bool isKingdomKillingEvent() const;
    // A running kingdom killing event (type 3, status 3, not ended) whose
    // kingdoms include the server.
    bool isKillingEventTargetKingdom(int serverId) const;

private:
    int eventId_ = 0;
    int type_ = 0;
    int status_ = -1;
    int strongholdLevel_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int64_t myScore_ = 0;
    int myRank_ = 0;
    std::vector<int64_t> targetScores_;
    int64_t myAllianceScore_ = 0;
    int myAllianceRank_ = 0;
    std::vector<int64_t> allianceTargetScores_;
    int64_t myKingdomAllianceScore_ = 0;
    std::string name_;
    std::string icon_;
    int order_ = 0;
    std::string level_;
    std::vector<int> kingdoms_;
    RewardContents rewardContents_;
    RewardContents allianceRewardContents_;
    EventRankRewardContents rankRewardContents_;
    EventRankRewardContents allianceRankRewardContents_;
    ScoreDescs scoreDescs_;
    std::vector<EventMemberScore> memberScores_;
};
