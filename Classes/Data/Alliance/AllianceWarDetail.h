#pragma once
// A war's detail: the marches taking part in it (the rally leader's and the
// members' marches on the way or waiting, a team defence's reinforcements),
// and the page list through which the server hands one war's marches out.
// Held by shared pointers; GL thread, no lock of their own.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceWarDetail {
public:
    AllianceWarDetail() = default;
    virtual ~AllianceWarDetail() = default;

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string userId) { userId_ = std::move(userId); }
    virtual int getHead() const { return head_; }
    virtual void setHead(int head) { head_ = head; }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(std::string nickname) { nickname_ = std::move(nickname); }
    // Soldier id (text) to count.
    virtual const engine::ValueMap& getMarchContent() const { return marchContent_; }
    virtual void setMarchContent(const engine::ValueMap& content) { marchContent_ = content; }
    virtual int64_t getCreateTime() const { return createTime_; }
    virtual void setCreateTime(int64_t time) { createTime_ = time; }
    // The sum of the march content's counts.
    virtual int getTotal() const { return total_; }
    virtual void setTotal(int total) { total_ = total; }
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual int64_t getStartTime() const { return startTime_; }
    virtual void setStartTime(int64_t time) { startTime_ = time; }
    virtual int64_t getEndTime() const { return endTime_; }
    virtual void setEndTime(int64_t time) { endTime_ = time; }
    virtual int getQueueId() const { return queueId_; }
    virtual void setQueueId(int queueId) { queueId_ = queueId; }

    // One element of the server's "queue_list": every scalar set (a missing
    // key gives 0 or ""); "march_content", when present, replaces the
    // content and gives the total (a value that is no map leaves none).
    void fromValueMap(const engine::ValueMap& map);
    // A new empty map; nothing of the record is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

    // On the way: to a rally (15, 32) or to the defended player (11).
    bool isRalling() const;
    // Arrived: the leader (16, 33) or a member (17, 34) waiting in the rally,
    // or a reinforcement with the defended player (21).
    bool isRallied() const;

private:
    int id_ = 0;
    std::string userId_;
    int head_ = 0;
    std::string nickname_;
    engine::ValueMap marchContent_;
    int64_t createTime_ = 0;
    int total_ = 0;
    int type_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int queueId_ = 0;
};

class AllianceWarDetailPageData : public PageScrollData<AllianceWarDetail> {
public:
    using DetailList = RecordList;

    AllianceWarDetailPageData() : PageScrollData<AllianceWarDetail>("queue_list") {}
    ~AllianceWarDetailPageData() override = default;

    virtual int getWarId() const { return warId_; }
    virtual void setWarId(int warId) { warId_ = warId; }

    // One page of a war's marches: the page as every paged list reads it
    // (list "queue_list"), and "warid". Another war's pages stay until they
    // leave the window around the current page or reset().
    void fromValueMap(const engine::ValueMap& answer) override;
    // A new empty map; nothing of the list is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

    // Drops every page; the counters and the war id stay.
    void reset() { clearPages(); }

private:
    int warId_ = 0;
};
