/*
 * Keeps one blocked player's details and refreshes them by merging in a server record: a value the
 * record does not carry keeps what an earlier read left. The merge goes through the virtual
 * setters, so an override sees the values read as well.
 */
#include "Data/User/BlacklistData.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

BlacklistData::~BlacklistData() = default;

int BlacklistData::getId() const { return id_; }
void BlacklistData::setId(int id) { id_ = id; }
std::string BlacklistData::getUID() const { return uid_; }
void BlacklistData::setUID(std::string uid) { uid_ = std::move(uid); }
std::string BlacklistData::getNickName() const { return nickName_; }
void BlacklistData::setNickName(std::string nickName) { nickName_ = std::move(nickName); }
std::string BlacklistData::getAShortname() const { return aShortname_; }
void BlacklistData::setAShortname(std::string shortName) { aShortname_ = std::move(shortName); }
int BlacklistData::getHead() const { return head_; }
void BlacklistData::setHead(int head) { head_ = head; }
int64_t BlacklistData::getPower() const { return power_; }
void BlacklistData::setPower(int64_t power) { power_ = power; }

void BlacklistData::fromValueMap(const engine::ValueMap& record) {
    if (valuemap_contains_key(record, "id")) setId(try_get_int_value(record, "id", 0));
    // The result is tested before it is dereferenced; when it holds no name, the text held stays
    // rather than being emptied.
    if (const auto uid = try_get_name(record, "black_uid")) setUID(*uid);
    if (const auto nickname = try_get_name(record, "nickname")) setNickName(*nickname);
    if (valuemap_contains_key(record, "a_shortname")) setAShortname(try_get_string_value(record, "a_shortname", ""));
    if (valuemap_contains_key(record, "head")) setHead(try_get_int_value(record, "head", 0));
    // The presence test keeps the reader's default from landing on a held value: with 500 held, a
    // record without "power" leaves 500, not 0.
    if (valuemap_contains_key(record, "power")) setPower(try_get_longlong_value(record, "power", 0));
}
