#pragma once
// The alliance's message list, read page by page.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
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

// The messages' pages, under "alliance_message_list"; no answer sets the
// keyword.
class AllianceMessagePageData : public PageScrollData<AllianceMessage> {
public:
    using List = RecordList;

    AllianceMessagePageData();
    ~AllianceMessagePageData() override;

    engine::ValueMap toValueMap() const;
    virtual std::string getKeyword() const;
    virtual void setKeyword(std::string keyword);

private:
    std::string keyword_;
};
