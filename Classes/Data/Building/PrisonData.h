#pragma once
// One enemy hero held in the player's prison: the capture id that the
// execute, release and rename requests name, its owner, bounty and the times
// of capture, execution, release and of a queued prison action, all in
// milliseconds of the server clock (the server sends seconds). Status 0 is
// held (the execute and release timers run), 2 a queued action.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>

#include "base/Value.h"

using PrisonStatus = int;

class PrisonData {
public:
    PrisonData() = default;
    PrisonData(const PrisonData& other) = default;
    PrisonData& operator=(const PrisonData& other) = default;
    virtual ~PrisonData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getCaptureUid() const;
    virtual void setCaptureUid(std::string uid);
    virtual int getCaptureServerId() const;
    virtual void setCaptureServerId(int serverId);
    virtual std::string getHeroName() const;
    virtual void setHeroName(std::string name);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getAllianceShortName() const;
    virtual void setAllianceShortName(std::string shortName);
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual double getBounty() const;
    virtual void setBounty(double bounty);
    virtual int64_t getCaptureTime() const;
    virtual void setCaptureTime(int64_t time);
    virtual int64_t getExecuteTime() const;
    virtual void setExecuteTime(int64_t time);
    virtual int64_t getReleaseTime() const;
    virtual void setReleaseTime(int64_t time);
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);
    virtual int64_t getQueueStartTime() const;
    virtual void setQueueStartTime(int64_t time);
    virtual int64_t getQueueEndTime() const;
    virtual void setQueueEndTime(int64_t time);
    virtual PrisonStatus getStatus() const;
    virtual void setStatus(PrisonStatus status);
    virtual int getX() const;
    virtual void setX(int x);
    virtual int getY() const;
    virtual void setY(int y);
    virtual int getWorldServerId() const;
    virtual void setWorldServerId(int serverId);
    virtual bool getExecute() const;
    virtual void setExecute(bool execute);

    // Every field from its key, its default when absent ("world_server_id":
    // the capture server id).
    void fromValueMap(const engine::ValueMap& record);
    // The fields with the nickname under "nick_name" and times in ms.
    engine::ValueMap toValueMap() const;

    bool canExecute() const;
    bool canRelease() const;
    bool isShowExecuteTime() const;
    bool isShowReleaseTime() const;
    // Seconds left of the countdown shown under the status, and its length.
    int getDiffTime(PrisonStatus status) const;
    int getTotalTime(PrisonStatus status) const;

private:
    int id_ = 0;
    std::string captureUid_;
    int captureServerId_ = 0;
    std::string heroName_;
    std::string nickname_;
    std::string allianceShortName_;
    int head_ = 0;
    int level_ = 0;
    double bounty_ = 0;
    int64_t captureTime_ = 0;
    int64_t executeTime_ = 0;
    int64_t releaseTime_ = 0;
    int queueId_ = 0;
    int64_t queueStartTime_ = 0;
    int64_t queueEndTime_ = 0;
    PrisonStatus status_ = 0;
    int x_ = 0;
    int y_ = 0;
    int worldServerId_ = 0;
    bool execute_ = false;
};
