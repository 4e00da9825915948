#pragma once
// A player who applied to join the player's alliance, as one element of the
// applicant list; and the paged list of them ("alliance_applicant").
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>
#include <utility>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceApplicant {
public:
    virtual ~AllianceApplicant() = default;

    virtual int32_t getId() const { return id_; }
    virtual void setId(int32_t value) { id_ = value; }
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string value) { userId_ = std::move(value); }
    virtual int32_t getHead() const { return head_; }
    virtual void setHead(int32_t value) { head_ = value; }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(std::string value) { nickname_ = std::move(value); }
    virtual std::string getHeadlines() const { return headlines_; }
    virtual void setHeadlines(std::string value) { headlines_ = std::move(value); }
    virtual int32_t getPower() const { return power_; }
    virtual void setPower(int32_t value) { power_ = value; }
    virtual int64_t getKills() const { return kills_; }
    virtual void setKills(int64_t value) { kills_ = value; }

    // Every field from its key; 0 or "" for a key the map lacks.
    void fromValueMap(const engine::ValueMap& map);

private:
    int32_t id_ = 0;
    std::string userId_;
    int32_t head_ = 0;
    std::string nickname_;
    std::string headlines_;
    int32_t power_ = 0;
    int64_t kills_ = 0;
};

class AllianceApplicantPageData : public PageScrollData<AllianceApplicant> {
public:
    AllianceApplicantPageData() : PageScrollData<AllianceApplicant>("alliance_applicant") {}
};
