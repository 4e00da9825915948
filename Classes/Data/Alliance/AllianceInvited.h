#pragma once
// The players whom the player's alliance has invited, read page by page; a
// withdrawn invitation leaves the held pages at once.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceInvited {
public:
    AllianceInvited() = default;
    virtual ~AllianceInvited() = default;

    // The user id is not among the keys the server sends; it stays as it is.
    void fromValueMap(const engine::ValueMap& map);

    // The invitation's id.
    virtual int32_t getId() const;
    virtual void setId(int32_t id);
    virtual std::string getUserId() const;
    virtual void setUserId(std::string userId);
    virtual int32_t getHead() const;
    virtual void setHead(int32_t head);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getHeadlines() const;
    virtual void setHeadlines(std::string headlines);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);
    virtual int64_t getKills() const;
    virtual void setKills(int64_t kills);

private:
    int32_t id_ = 0;
    std::string userId_;
    int32_t head_ = 0;
    std::string nickname_;
    std::string headlines_;
    int64_t power_ = 0;
    int64_t kills_ = 0;
};

// The invited players' pages, under "list".
class AllianceInvitedPageData : public PageScrollData<AllianceInvited> {
public:
    using List = RecordList;

    AllianceInvitedPageData();
    ~AllianceInvitedPageData() override;

    engine::ValueMap toValueMap() const;
    // Takes the first held record of that invitation id out of its page (the
    // lowest page first); the counts stay those of the last answer.
    void removeInvitedData(int32_t invitedId);
};
