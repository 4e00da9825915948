#include "Data/World/WorldServerData.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

int32_t WorldServerData::getServerId() const { return serverId_; }
void WorldServerData::setServerId(int32_t serverId) { serverId_ = serverId; }
std::string WorldServerData::getServerName() const { return serverName_; }
void WorldServerData::setServerName(std::string serverName) { serverName_ = std::move(serverName); }
std::string WorldServerData::getKingAllianceId() const { return kingAllianceId_; }
void WorldServerData::setKingAllianceId(std::string kingAllianceId) { kingAllianceId_ = std::move(kingAllianceId); }
std::string WorldServerData::getKingAllianceShortName() const { return kingAllianceShortName_; }
void WorldServerData::setKingAllianceShortName(std::string kingAllianceShortName) {
    kingAllianceShortName_ = std::move(kingAllianceShortName);
}
std::string WorldServerData::getKingAllianceName() const { return kingAllianceName_; }
void WorldServerData::setKingAllianceName(std::string kingAllianceName) {
    kingAllianceName_ = std::move(kingAllianceName);
}
std::string WorldServerData::getKingUserId() const { return kingUserId_; }
void WorldServerData::setKingUserId(std::string kingUserId) { kingUserId_ = std::move(kingUserId); }
std::string WorldServerData::getKingUserNickname() const { return kingUserNickname_; }
void WorldServerData::setKingUserNickname(std::string kingUserNickname) {
    kingUserNickname_ = std::move(kingUserNickname);
}
WorldServerData::ServerStatus WorldServerData::getActivateStatus() const { return activateStatus_; }
void WorldServerData::setActivateStatus(ServerStatus activateStatus) { activateStatus_ = activateStatus; }
int64_t WorldServerData::getActivateTime() const { return activateTime_; }
void WorldServerData::setActivateTime(int64_t activateTime) { activateTime_ = activateTime; }
int32_t WorldServerData::getPopulation() const { return population_; }
void WorldServerData::setPopulation(int32_t population) { population_ = population; }
WorldServerData::KingdomStatus WorldServerData::getKingdomStatus() const { return kingdomStatus_; }
void WorldServerData::setKingdomStatus(KingdomStatus kingdomStatus) { kingdomStatus_ = kingdomStatus; }

void WorldServerData::fromValueMap(const engine::ValueMap& entry) {
    setServerId(try_get_int_value(entry, "id", 0));
    setServerName(try_get_string_value(entry, "name", ""));
    setKingAllianceId(try_get_name_value(entry, "kingdom_alliance_id", ""));
    setKingAllianceName(try_get_string_value(entry, "kingdom_alliance_name", ""));
    setKingAllianceShortName(try_get_string_value(entry, "kingdom_alliance_shortname", ""));
    setKingUserId(try_get_name_value(entry, "kingdom_uid", ""));
    setKingUserNickname(try_get_name_value(entry, "kingdom_nickname", ""));
    setActivateStatus(static_cast<ServerStatus>(try_get_int_value(entry, "activate_status", 0)));
    setActivateTime(try_get_longlong_value(entry, "activate_time", 0));
    // A head count: never below 0, saturating instead of wrapping.
    setPopulation(try_get_count_value(entry, "population", 0));
    setKingdomStatus(static_cast<KingdomStatus>(try_get_int_value(entry, "kingdom_status", 0)));
}

bool WorldServerData::isOpened() const { return activateStatus_ == Opened; }
bool WorldServerData::isClosed() const { return activateStatus_ == Closed; }
bool WorldServerData::isProtected() const { return kingdomStatus_ == Protected; }
bool WorldServerData::isEnemy() const { return kingdomStatus_ == Enemy; }
