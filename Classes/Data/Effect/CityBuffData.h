#pragma once
// One timed state of the player's city as the server reports it. Times are
// client milliseconds.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>

#include "base/Value.h"

class CityBuffData {
public:
    CityBuffData() = default;
    virtual ~CityBuffData() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(const std::string& uid);
    virtual int getType() const;
    virtual void setType(int type);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual engine::ValueMap getData() const;
    virtual void setData(const engine::ValueMap& data);

    // Every field takes the map's value or its key's default; the server's
    // seconds above 0 become milliseconds.
    void fromValueMap(const engine::ValueMap& map);
    // "id", "uid", "type", "start_time", "end_time" (milliseconds), "data",
    // "status": not the reader's form.
    engine::ValueMap toValueMap() const;

    // From the data map; 0 when absent.
    int getOriginalWorldServerId() const;
    int getWorldServerId() const;
    // Whether the server id is the buff's original or current world server.
    bool isKingdomEventServer(int serverId) const;

private:
    int id_ = 0;
    std::string uid_;
    int type_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int status_ = 0;
    engine::ValueMap data_;
};
