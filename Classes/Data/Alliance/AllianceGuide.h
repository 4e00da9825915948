#pragma once
// The alliance's guide board: posts that members write, read page by page.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceGuide {
public:
    AllianceGuide() = default;
    virtual ~AllianceGuide() = default;

    void fromValueMap(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;

    virtual int32_t getId() const;
    virtual void setId(int32_t id);
    virtual std::string getUserId() const;
    virtual void setUserId(std::string userId);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual int32_t getHead() const;
    virtual void setHead(int32_t head);
    virtual std::string getGuideTitle() const;
    virtual void setGuideTitle(std::string title);
    virtual std::string getGuideContent() const;
    virtual void setGuideContent(std::string content);
    virtual int32_t getGuideStatus() const;
    virtual void setGuideStatus(int32_t status);
    virtual int32_t getUpdateTime() const;
    virtual void setUpdateTime(int32_t updateTime);

private:
    int32_t id_ = 0;
    std::string userId_;
    std::string nickname_;
    int32_t head_ = 0;
    std::string guideTitle_;
    std::string guideContent_;
    int32_t guideStatus_ = 0;
    int32_t updateTime_ = 0;
};

class AllianceGuidePageData : public PageScrollDataSource {
public:
    using List = std::vector<std::shared_ptr<AllianceGuide>>;
    using Pages = std::map<int32_t, List>;

    AllianceGuidePageData() = default;
    ~AllianceGuidePageData() override = default;

    // One page under "alliance_guide_list".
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

private:
    int32_t perPageCount_ = 0;
    int32_t totalCount_ = 0;
    int32_t currentPage_ = 0;
    Pages pages_;
};
