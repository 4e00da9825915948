#pragma once
// The players whom the player's alliance has invited, read page by page; a
// withdrawn invitation leaves the held pages at once.

#include <cstdint>
#include <map>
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

class AllianceInvitedPageData : public PageScrollDataSource {
public:
    using List = std::vector<std::shared_ptr<AllianceInvited>>;
    using Pages = std::map<int32_t, List>;

    AllianceInvitedPageData() = default;
    ~AllianceInvitedPageData() override = default;

    // One page under "list".
    void fromValueMap(const engine::ValueMap& answer);
    engine::ValueMap toValueMap() const;

    const Pages& getPages() const;
    const List& getPage(int32_t page) const;
    bool hasPage(int32_t page) const;
    // Takes the first held record of that invitation id out of its page (the
    // lowest page first); the counts stay those of the last answer.
    void removeInvitedData(int32_t invitedId);

    int32_t getPerPageCount() const override;
    int32_t getTotalCount() const override;
    int32_t getCurrentPage() const override;
    virtual void setPerPageCount(int32_t count);
    virtual void setTotalCount(int32_t count);
    virtual void setCurrentPage(int32_t page);

private:
    int32_t perPageCount_ = 0;
    int32_t totalCount_ = 0;
    int32_t currentPage_ = 0;
    Pages pages_;
};
