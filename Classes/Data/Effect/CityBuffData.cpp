/*
 * Holds one buff record and fills it from the server's item. Times arrive in seconds and are kept
 * in milliseconds, the unit in which EffectDataManager compares the end time with the corrected
 * clock; the time setters convert nothing and expect milliseconds already. The two world server
 * ids are no fields of their own but are looked up in the data map on each call, so setData
 * changes them at once.
 */
#include "Data/Effect/CityBuffData.h"

#include "Constants/ValueMapUtils.h"
#include "base/SaturatingMath.h"

namespace {
// The server's seconds as milliseconds; 0 and negative values stay as sent, and a
// value too large for milliseconds saturates instead of overflowing.
int64_t secondsToMilliseconds(int64_t seconds) {
    // For example 90 becomes 90000, while 0 stays 0.
    return seconds <= 0 ? seconds : engine::saturatingMul(seconds, 1000);
}
}  // namespace

int CityBuffData::getId() const { return id_; }
void CityBuffData::setId(int id) { id_ = id; }
std::string CityBuffData::getUID() const { return uid_; }
void CityBuffData::setUID(const std::string& uid) { uid_ = uid; }
int CityBuffData::getType() const { return type_; }
void CityBuffData::setType(int type) { type_ = type; }
int64_t CityBuffData::getStartTime() const { return startTime_; }
void CityBuffData::setStartTime(int64_t startTime) { startTime_ = startTime; }
int64_t CityBuffData::getEndTime() const { return endTime_; }
void CityBuffData::setEndTime(int64_t endTime) { endTime_ = endTime; }
int CityBuffData::getStatus() const { return status_; }
void CityBuffData::setStatus(int status) { status_ = status; }
engine::ValueMap CityBuffData::getData() const { return data_; }
void CityBuffData::setData(const engine::ValueMap& data) { data_ = data; }

// Overwrites every field, so reading an item into a held record also resets what the item leaves
// out: without "endtime" the end time goes back to 0.
void CityBuffData::fromValueMap(const engine::ValueMap& map) {
    static const engine::ValueMap kEmpty;
    setId(try_get_int_value(map, "id", 0));
    setUID(try_get_string_value(map, "uid", ""));
    setType(try_get_int_value(map, "buff_type", 0));
    setStartTime(secondsToMilliseconds(try_get_longlong_value(map, "starttime", 0)));
    setEndTime(secondsToMilliseconds(try_get_longlong_value(map, "endtime", 0)));
    setData(try_get_value_map(map, "data", kEmpty));
    setStatus(try_get_int_value(map, "status", 0));
}

// Read back by fromValueMap, this map would give type 0 and both times 0, since the reader looks
// for "buff_type", "starttime" and "endtime".
engine::ValueMap CityBuffData::toValueMap() const {
    engine::ValueMap map;
    map["id"] = engine::Value(id_);
    map["uid"] = engine::Value(uid_);
    map["type"] = engine::Value(type_);
    map["start_time"] = engine::Value(static_cast<long long>(startTime_));
    map["end_time"] = engine::Value(static_cast<long long>(endTime_));
    map["data"] = engine::Value(data_);
    map["status"] = engine::Value(status_);
    return map;
}

int CityBuffData::getOriginalWorldServerId() const { return try_get_int_value(data_, "original_world_server_id", 0); }

int CityBuffData::getWorldServerId() const { return try_get_int_value(data_, "world_server_id", 0); }

// A server id missing from the data reads as 0, so 0 matches a buff that names no servers.
bool CityBuffData::isKingdomEventServer(int serverId) const {
    return serverId == getOriginalWorldServerId() || serverId == getWorldServerId();
}
