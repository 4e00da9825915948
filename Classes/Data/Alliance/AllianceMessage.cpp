/*
 * Copies one alliance message out of a server map, and sets up the paged list that holds such
 * messages. Each field passes through its virtual setter, so a subclass that overrides one also
 * sees the values read from an answer. The page list hands its list key to PageScrollData, which
 * does the paging.
 */
#include "Data/Alliance/AllianceMessage.h"

#include "Constants/ValueMapUtils.h"

// Every field is set on each reading, with 0 or "" for a missing key, so reading into a used
// record leaves nothing of the earlier message.
void AllianceMessage::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setUserId(try_get_int_value(map, "uid", 0));
    setType(try_get_int_value(map, "type", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    setUpdateTime(try_get_longlong_value(map, "updatetime", 0));
}

engine::ValueMap AllianceMessage::toValueMap() const { return engine::ValueMap(); }

int32_t AllianceMessage::getId() const { return id_; }
void AllianceMessage::setId(int32_t id) { id_ = id; }
int32_t AllianceMessage::getUserId() const { return userId_; }
void AllianceMessage::setUserId(int32_t userId) { userId_ = userId; }
int32_t AllianceMessage::getType() const { return type_; }
void AllianceMessage::setType(int32_t type) { type_ = type; }
std::string AllianceMessage::getNickname() const { return nickname_; }
void AllianceMessage::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
int64_t AllianceMessage::getUpdateTime() const { return updateTime_; }
void AllianceMessage::setUpdateTime(int64_t updateTime) { updateTime_ = updateTime; }

AllianceMessagePageData::AllianceMessagePageData() : PageScrollData("alliance_message_list") {}
AllianceMessagePageData::~AllianceMessagePageData() = default;

engine::ValueMap AllianceMessagePageData::toValueMap() const { return engine::ValueMap(); }

std::string AllianceMessagePageData::getKeyword() const { return keyword_; }
void AllianceMessagePageData::setKeyword(std::string keyword) { keyword_ = std::move(keyword); }
