// The accessor pairs of the tile record: each reads or assigns one field
// under the record's lock, so a refill on another thread is never seen half-done.
#include "Data/World/TileData.h"

#include "Config/World/MonsterDesc.h"

// Getters pass a member pointer to read(), which copies the field into the return value before its
// lock guard is released; setters pass one to write(), which moves a ready value in. The lock
// spans one call only, so two getters in a row may straddle a refill, and two setters in a row can
// be seen half-way by a reader. No setter derives or updates a second field: whoever changes one
// of several related fields has to set the others too. The mutex is recursive, so a member already
// holding the record's lock can still call these.
int64_t TileData::getId() const { return read(&Fields::id); }
// Changes the id alone; x, y, the server id and the stored point stay as they were. The id is not
// recomputed by the position setters either.
void TileData::setId(int64_t id) { write<int64_t>(&Fields::id, id); }
// Separate from getServerId(): an occupant whose account belongs to server 5 can hold a tile in
// kingdom 7, and then this gives 5 and the other 7.
int32_t TileData::getUserServerId() const { return read(&Fields::userServerId); }
void TileData::setUserServerId(int32_t id) { write<int32_t>(&Fields::userServerId, id); }
int32_t TileData::getServerId() const { return read(&Fields::serverId); }
void TileData::setServerId(int32_t id) { write<int32_t>(&Fields::serverId, id); }
int32_t TileData::getX() const { return read(&Fields::x); }
void TileData::setX(int32_t x) { write<int32_t>(&Fields::x, x); }
int32_t TileData::getY() const { return read(&Fields::y); }
void TileData::setY(int32_t y) { write<int32_t>(&Fields::y, y); }
// Takes x, y and server id in one locked read, where getX(), getY() and getServerId() would take
// the lock three times. It is a field of its own, so it shows what setVec3() or the last fill
// stored, not what setX() or setY() wrote since.
WorldPoint TileData::getVec3() const { return read(&Fields::vec3); }
void TileData::setVec3(const WorldPoint& tile) { write<WorldPoint>(&Fields::vec3, tile); }
int32_t TileData::getType() const { return read(&Fields::type); }
// Held as a plain int32_t, not as the enum, and not checked: a kind the enum does not list, such
// as 12, is stored and returned unchanged.
void TileData::setType(int32_t type) { write<int32_t>(&Fields::type, type); }
// The string is a fresh copy owned by the caller. Keep it in a variable before taking c_str() or a
// reference into it, since a temporary ends with the full expression.
std::string TileData::getOccupied() const { return read(&Fields::occupied); }
// The explicit template argument makes write() take its value as a std::string, so the text is
// copied while the argument is built, before the lock is taken, and only a move happens under it.
void TileData::setOccupied(const std::string& id) { write<std::string>(&Fields::occupied, id); }
std::string TileData::getOccupiedName() const { return read(&Fields::occupiedName); }
void TileData::setOccupiedName(const std::string& name) { write<std::string>(&Fields::occupiedName, name); }
std::string TileData::getOccupiedAlliance() const { return read(&Fields::occupiedAlliance); }
// The alliance's id and its two names are three fields under three separate calls; setting the id
// leaves the old names in place until they are set as well.
void TileData::setOccupiedAlliance(const std::string& id) { write<std::string>(&Fields::occupiedAlliance, id); }
std::string TileData::getOccupiedAllianceName() const { return read(&Fields::occupiedAllianceName); }
void TileData::setOccupiedAllianceName(const std::string& name) { write<std::string>(&Fields::occupiedAllianceName, name); }
std::string TileData::getOccupiedAllianceFullName() const { return read(&Fields::occupiedAllianceFullName); }
void TileData::setOccupiedAllianceFullName(const std::string& name) { write<std::string>(&Fields::occupiedAllianceFullName, name); }
int32_t TileData::getLevel() const { return read(&Fields::level); }
void TileData::setLevel(int32_t level) { write<int32_t>(&Fields::level, level); }
// A number rather than a bool, so test it against zero instead of comparing it with 1.
int32_t TileData::getIsGuard() const { return read(&Fields::isGuard); }
void TileData::setIsGuard(int32_t guard) { write<int32_t>(&Fields::isGuard, guard); }
int32_t TileData::getHead() const { return read(&Fields::head); }
void TileData::setHead(int32_t head) { write<int32_t>(&Fields::head, head); }
int64_t TileData::getUpdatedAt() const { return read(&Fields::updatedAt); }
// No other setter here refreshes this time; after a single field is changed by hand it still tells
// when the record was last filled or stamped.
void TileData::setUpdatedAt(int64_t time) { write<int64_t>(&Fields::updatedAt, time); }
int32_t TileData::getWildValue() const { return read(&Fields::wildValue); }
void TileData::setWildValue(int32_t value) { write<int32_t>(&Fields::wildValue, value); }
int64_t TileData::getWildGatherStartTime() const { return read(&Fields::wildGatherStartTime); }
// Takes milliseconds as they are. The conversion from the server's seconds belongs to the fill, so
// a start at second 1700 must be passed here as 1700000.
void TileData::setWildGatherStartTime(int64_t time) { write<int64_t>(&Fields::wildGatherStartTime, time); }
double TileData::getWildGatherValue() const { return read(&Fields::wildGatherValue); }
void TileData::setWildGatherValue(double value) { write<double>(&Fields::wildGatherValue, value); }
// Per second, while the start time is in milliseconds: 30000 ms at a speed of 2.5 make 30000 /
// 1000 * 2.5 = 75, which the gather value then caps.
double TileData::getWildGatherSpeed() const { return read(&Fields::wildGatherSpeed); }
void TileData::setWildGatherSpeed(double speed) { write<double>(&Fields::wildGatherSpeed, speed); }
int32_t TileData::getReinforceCount() const { return read(&Fields::reinforceCount); }
void TileData::setReinforceCount(int32_t count) { write<int32_t>(&Fields::reinforceCount, count); }
int32_t TileData::getReinforceMax() const { return read(&Fields::reinforceMax); }
void TileData::setReinforceMax(int32_t max) { write<int32_t>(&Fields::reinforceMax, max); }
int64_t TileData::getPower() const { return read(&Fields::power); }
void TileData::setPower(int64_t power) { write<int64_t>(&Fields::power, power); }
int64_t TileData::getKills() const { return read(&Fields::kills); }
void TileData::setKills(int64_t kills) { write<int64_t>(&Fields::kills, kills); }
int32_t TileData::getFlagShape() const { return read(&Fields::flagShape); }
void TileData::setFlagShape(int32_t shape) { write<int32_t>(&Fields::flagShape, shape); }
int32_t TileData::getFlagColor() const { return read(&Fields::flagColor); }
void TileData::setFlagColor(int32_t color) { write<int32_t>(&Fields::flagColor, color); }
int32_t TileData::getFlagIcon() const { return read(&Fields::flagIcon); }
void TileData::setFlagIcon(int32_t icon) { write<int32_t>(&Fields::flagIcon, icon); }
int64_t TileData::getAttackedTime() const { return read(&Fields::attackedTime); }
void TileData::setAttackedTime(int64_t time) { write<int64_t>(&Fields::attackedTime, time); }
int32_t TileData::getAttackedStatus() const { return read(&Fields::attackedStatus); }
void TileData::setAttackedStatus(int32_t status) { write<int32_t>(&Fields::attackedStatus, status); }
int32_t TileData::getResourceId() const { return read(&Fields::resourceId); }
void TileData::setResourceId(int32_t id) { write<int32_t>(&Fields::resourceId, id); }
int32_t TileData::getMonsterHealth() const { return read(&Fields::monsterHealth); }
// Not clamped to the maximum or to zero; health and its maximum are set independently.
void TileData::setMonsterHealth(int32_t health) { write<int32_t>(&Fields::monsterHealth, health); }
int32_t TileData::getMonsterHealthMax() const { return read(&Fields::monsterHealthMax); }
void TileData::setMonsterHealthMax(int32_t health) { write<int32_t>(&Fields::monsterHealthMax, health); }
int32_t TileData::getMonsterId() const { return read(&Fields::monsterId); }
// Leaves the monster description alone, so getMonsterDesc() goes on returning the one from the
// last fill.
void TileData::setMonsterId(int32_t id) { write<int32_t>(&Fields::monsterId, id); }
int64_t TileData::getMonsterUpdateTime() const { return read(&Fields::monsterUpdateTime); }
void TileData::setMonsterUpdateTime(int64_t time) { write<int64_t>(&Fields::monsterUpdateTime, time); }
// Copies the whole map under the lock. Take it once and work on that copy: iterators from two
// calls belong to two different maps and must not be compared.
engine::ValueMap TileData::getMonsterResearch() const { return read(&Fields::monsterResearch); }
void TileData::setMonsterResearch(const engine::ValueMap& research) { write<engine::ValueMap>(&Fields::monsterResearch, research); }
int32_t TileData::getMonsterAttackStreak() const { return read(&Fields::monsterAttackStreak); }
void TileData::setMonsterAttackStreak(int32_t streak) { write<int32_t>(&Fields::monsterAttackStreak, streak); }
int64_t TileData::getMonsterBuffEndTime() const { return read(&Fields::monsterBuffEndTime); }
void TileData::setMonsterBuffEndTime(int64_t time) { write<int64_t>(&Fields::monsterBuffEndTime, time); }
int32_t TileData::getMonsterEffect() const { return read(&Fields::monsterEffect); }
void TileData::setMonsterEffect(int32_t effect) { write<int32_t>(&Fields::monsterEffect, effect); }
int32_t TileData::getMonsterEnergy() const { return read(&Fields::monsterEnergy); }
void TileData::setMonsterEnergy(int32_t energy) { write<int32_t>(&Fields::monsterEnergy, energy); }
bool TileData::isAllianceOpen() const { return read(&Fields::allianceOpen); }
void TileData::setAllianceOpen(bool open) { write<bool>(&Fields::allianceOpen, open); }
bool TileData::getHasCapture() const { return read(&Fields::hasCapture); }
void TileData::setHasCapture(bool capture) { write<bool>(&Fields::hasCapture, capture); }
int32_t TileData::getTowerLevel() const { return read(&Fields::towerLevel); }
void TileData::setTowerLevel(int32_t level) { write<int32_t>(&Fields::towerLevel, level); }
double TileData::getBounty() const { return read(&Fields::bounty); }
void TileData::setBounty(double bounty) { write<double>(&Fields::bounty, bounty); }
std::string TileData::getHeroName() const { return read(&Fields::heroName); }
void TileData::setHeroName(const std::string& name) { write<std::string>(&Fields::heroName, name); }
int32_t TileData::getHeroLevel() const { return read(&Fields::heroLevel); }
void TileData::setHeroLevel(int32_t level) { write<int32_t>(&Fields::heroLevel, level); }
int32_t TileData::getVipLevel() const { return read(&Fields::vipLevel); }
void TileData::setVipLevel(int32_t level) { write<int32_t>(&Fields::vipLevel, level); }
int32_t TileData::getVipStatus() const { return read(&Fields::vipStatus); }
void TileData::setVipStatus(int32_t status) { write<int32_t>(&Fields::vipStatus, status); }
int32_t TileData::getPrivilege() const { return read(&Fields::privilege); }
void TileData::setPrivilege(int32_t privilege) { write<int32_t>(&Fields::privilege, privilege); }
std::string TileData::getClientSignature() const { return read(&Fields::clientSignature); }
// None of the other setters touches the signature, so a drawn field changed through them does not
// show up as a new signature by itself.
void TileData::setClientSignature(const std::string& signature) { write<std::string>(&Fields::clientSignature, signature); }
engine::ValueVector TileData::getKingdomTroops() const { return read(&Fields::kingdomTroops); }
// Replaces the whole list. Editing the vector that the getter returned has no effect on the record
// until it is passed back here.
void TileData::setKingdomTroops(const engine::ValueVector& troops) { write<engine::ValueVector>(&Fields::kingdomTroops, troops); }
// The single title field, not a lookup in the list below; the overload that takes a server id is
// the one that answers per kingdom.
int32_t TileData::getKingdomTitle() const { return read(&Fields::kingdomTitle); }
void TileData::setKingdomTitle(int32_t title) { write<int32_t>(&Fields::kingdomTitle, title); }
// The return type needs the TileData:: prefix because it stands before the class scope opens; the
// setter's parameter comes after it and does not.
TileData::KingdomTitles TileData::getKingdomTitles() const { return read(&Fields::kingdomTitles); }
// Stores the list in the order given, without sorting or removing duplicates, so a caller that
// relies on the order by title and then kingdom has to sort it first.
void TileData::setKingdomTitles(const KingdomTitles& titles) { write<KingdomTitles>(&Fields::kingdomTitles, titles); }
