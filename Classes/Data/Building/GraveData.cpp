/*
 * Holds one grave record with its hero, owner and alliance details, filled from a server map by
 * fromValueMap and written back to a map by toValueMap. It is a plain value holder with no lock
 * and no link to other records.
 */
#include "Data/Building/GraveData.h"

#include "Constants/ValueMapUtils.h"

GraveData::~GraveData() = default;

int GraveData::getId() const { return id_; }
void GraveData::setId(int id) { id_ = id; }
std::string GraveData::getHeroName() const { return heroName_; }
// Text setters take their argument by value and move it into the field, so a caller passing a
// temporary pays for no copy.
void GraveData::setHeroName(std::string name) { heroName_ = std::move(name); }
std::string GraveData::getNickname() const { return nickname_; }
void GraveData::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string GraveData::getAllianceShortName() const { return allianceShortName_; }
void GraveData::setAllianceShortName(std::string shortName) { allianceShortName_ = std::move(shortName); }
int GraveData::getAllianceRank() const { return allianceRank_; }
void GraveData::setAllianceRank(int rank) { allianceRank_ = rank; }
int GraveData::getVipLevel() const { return vipLevel_; }
void GraveData::setVipLevel(int vipLevel) { vipLevel_ = vipLevel; }
int GraveData::getHead() const { return head_; }
void GraveData::setHead(int head) { head_ = head; }
int GraveData::getLevel() const { return level_; }
void GraveData::setLevel(int level) { level_ = level; }
int GraveData::getUpdateTime() const { return updateTime_; }
void GraveData::setUpdateTime(int updateTime) { updateTime_ = updateTime; }

// Absent keys give 0 or empty text, so reading into a used object leaves nothing of its former
// record.
void GraveData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    setHeroName(try_get_string_value(record, "hero_name", ""));
    setNickname(try_get_string_value(record, "nickname", ""));
    setAllianceShortName(try_get_string_value(record, "alliance_short_name", ""));
    setAllianceRank(try_get_int_value(record, "alliance_privilege", 0));
    setVipLevel(try_get_int_value(record, "vip", 0));
    setHead(try_get_int_value(record, "hero_head", 0));
    setLevel(try_get_level_value(record, "level", 0));
    setUpdateTime(try_get_int_value(record, "updatetime", 0));
}

// The map owns copies of the fields; later setters do not change it. Rank, VIP level and head use
// the keys "alliance_privilege", "vip" and "hero_head", as fromValueMap does, so a change to one
// of these belongs in both.
engine::ValueMap GraveData::toValueMap() const {
    return {{"id", id_},
            {"hero_name", heroName_},
            {"nick_name", nickname_},
            {"alliance_short_name", allianceShortName_},
            {"alliance_privilege", allianceRank_},
            {"vip", vipLevel_},
            {"hero_head", head_},
            {"level", level_},
            {"updatetime", updateTime_}};
}
