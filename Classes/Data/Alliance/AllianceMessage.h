#pragma once
// The alliance's message list, read page by page.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceMessage {
public:
    AllianceMessage() = default;
    virtual ~AllianceMessage() = default;

    void fromValueMap(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;

    virtual int32_t getId() const;
    virtual void setId(int32_t id);
    virtual int32_t getUserId() const;
    virtual void setUserId(int32_t userId);
    virtual int32_t getType() const;
    virtual void setType(int32_t type);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual int64_t getUpdateTime() const;
    virtual void setUpdateTime(int64_t updateTime);

private:
    int32_t id_ = 0;
    int32_t userId_ = 0;
    int32_t type_ = 0;
    std::string nickname_;
    int64_t updateTime_ = 0;
};

class AllianceMessagePageData : public PageScrollDataSource {
public:
    using List = std::vector<std::shared_ptr<AllianceMessage>>;
    using Pages = std::map<int32_t, List>;

    AllianceMessagePageData() = default;
    ~AllianceMessagePageData() override = default;

    // One page under "alliance_message_list"; the keyword is not read.
    void fromValueMap(const engine::ValueMap& answer);
    engine::ValueMap toValueMap() const;

    const Pages& getPages() const;
    const List& getPage(int32_t page) const;
    bool hasPage(int32_t page) const;

    int32_t getPerPageCount() const override;
    int32_t getTotalCount() const override;
    int32_t getCurrentPage() const override;
    virtual void setPerPageCount(int32_t count);
    virtual void setTotalCount(int32_t count);
    virtual void setCurrentPage(int32_t page);
    virtual std::string getKeyword() const;
    virtual void setKeyword(std::string keyword);

private:
    int32_t perPageCount_ = 0;
    int32_t totalCount_ = 0;
    int32_t currentPage_ = 0;
    std::string keyword_;
    Pages pages_;
};
