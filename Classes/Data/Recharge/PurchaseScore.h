#pragma once
// The player's purchase score, total and weekly, as the shop list reply
// gives it. A plain record kept by the shop store. GL thread.

#include <cstdint>

#include "base/Value.h"

class PurchaseScore {
public:
    // Every field from its key; 0 when absent.
    void fromValueMap(const engine::ValueMap& record);

    int getScore() const { return score_; }
    void setScore(int v) { score_ = v; }
    int getScoreMax() const { return scoreMax_; }
    void setScoreMax(int v) { scoreMax_ = v; }
    int getScoreLevel() const { return scoreLevel_; }
    void setScoreLevel(int v) { scoreLevel_ = v; }
    int getWeekScore() const { return weekScore_; }
    void setWeekScore(int v) { weekScore_ = v; }
    int getWeekScoreMax() const { return weekScoreMax_; }
    void setWeekScoreMax(int v) { weekScoreMax_ = v; }
    int getWeekScoreLevel() const { return weekScoreLevel_; }
    void setWeekScoreLevel(int v) { weekScoreLevel_ = v; }
    int64_t getWeekStartTime() const { return weekStartTime_; }
    void setWeekStartTime(int64_t v) { weekStartTime_ = v; }
    int64_t getWeekEndTime() const { return weekEndTime_; }
    void setWeekEndTime(int64_t v) { weekEndTime_ = v; }

    // The weekly window is open at server "now", both ends included.
    bool isWeekend() const;

private:
    int score_ = 0;
    int scoreMax_ = 0;
    int scoreLevel_ = 0;
    int weekScore_ = 0;
    int weekScoreMax_ = 0;
    int weekScoreLevel_ = 0;
    int64_t weekStartTime_ = 0;
    int64_t weekEndTime_ = 0;
};
