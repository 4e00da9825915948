#pragma once
// The alliance's guide board: posts that members write, read page by page.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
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

// The board's pages, under "alliance_guide_list".
class AllianceGuidePageData : public PageScrollData<AllianceGuide> {
public:
    using List = RecordList;

    AllianceGuidePageData();
    ~AllianceGuidePageData() override;

    engine::ValueMap toValueMap() const;
};
