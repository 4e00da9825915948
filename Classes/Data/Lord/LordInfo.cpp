#include "Data/Lord/LordInfo.h"

#include "Constants/ValueMapUtils.h"

LordInfo::~LordInfo() = default;

std::string LordInfo::getTargetId() const { return targetId_; }
void LordInfo::setTargetId(std::string targetId) { targetId_ = std::move(targetId); }
int LordInfo::getServerId() const { return serverId_; }
void LordInfo::setServerId(int serverId) { serverId_ = serverId; }
int LordInfo::getWorldServerId() const { return worldServerId_; }
void LordInfo::setWorldServerId(int worldServerId) { worldServerId_ = worldServerId; }
int LordInfo::getHead() const { return head_; }
void LordInfo::setHead(int head) { head_ = head; }
std::string LordInfo::getNickname() const { return nickname_; }
void LordInfo::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string LordInfo::getAllianceShortName() const { return allianceShortName_; }
void LordInfo::setAllianceShortName(std::string allianceShortName) {
    allianceShortName_ = std::move(allianceShortName);
}
std::string LordInfo::getAllianceName() const { return allianceName_; }
void LordInfo::setAllianceName(std::string allianceName) { allianceName_ = std::move(allianceName); }
std::string LordInfo::getAllianceId() const { return allianceId_; }
void LordInfo::setAllianceId(std::string allianceId) { allianceId_ = std::move(allianceId); }

void LordInfo::fromValueMap(const engine::ValueMap& record) {
    setTargetId(try_get_name_value(record, "target_id", ""));
    setServerId(try_get_int_value(record, "server_id", 0));
    setWorldServerId(try_get_int_value(record, "world_server_id", serverId_));
    setHead(try_get_int_value(record, "head", 0));
    setNickname(try_get_name_value(record, "nickname", ""));
    setAllianceShortName(try_get_string_value(record, "alliance_shortname", ""));
    setAllianceName(try_get_string_value(record, "alliance_name", ""));
    setAllianceId(try_get_string_value(record, "aid", ""));
}
