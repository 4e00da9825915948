// What the map, the popups and the march rules ask of a tile: its kind, whose
// it is, its icon, name and colour, the gathering on it and the occupant's
// titles. Each reads the record's fields first and consults the player state
// and the tables after, off the record's lock.
#include <algorithm>
#include <cmath>
#include <string>

#include "Config/World/MonsterDesc.h"
#include "Config/World/TileDesc.h"
#include "Constants/CommonUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"

namespace {

constexpr std::size_t kBuffBuckets = 10;
constexpr int32_t kCityIconLowest = 1;
constexpr int32_t kCityIconHighest = 20;
// The text key of a camp's name.
constexpr const char* kCampName = "301200";
constexpr const char* kUnknownName = "Unknown";

bool isResourceKind(int32_t type) { return type >= TileData::Wood && type <= TileData::Stone; }

}  // namespace

bool TileData::isResource() const {
    const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(getResourceId());
    return desc && (desc->getType() == 0 || desc->getType() == 2);
}

bool TileData::isMonsterResource() const {
    const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(getResourceId());
    return desc && desc->getType() == 1;
}

bool TileData::isMonster() const { return getType() == Monster; }
bool TileData::isCamp() const { return getType() == Camp; }
bool TileData::isCity() const { return getType() == City; }
bool TileData::isKingdomCity() const { return getType() == KingdomCity; }

bool TileData::isSelf() const {
    const std::string occupied = getOccupied();
    // A tile nobody occupies is nobody's, also before the player's id is known.
    if (occupied.empty()) return false;
    const GameUser* user = GameUser::getInstance();
    return user != nullptr && occupied == user->getId();
}

bool TileData::isFriend() const {
    const std::string alliance = getOccupiedAlliance();
    if (alliance.empty()) return false;
    const AllianceDataManager* alliances = AllianceDataManager::getInstance();
    if (alliances == nullptr) return false;
    const std::shared_ptr<AllianceMemberInfo> member = alliances->getMemberInfo();
    return member != nullptr && alliance == member->getAllianceId();
}

const engine::Color3B& TileData::getTypeColor() const {
    if (isSelf()) return SELF_COLOR;
    if (isFriend()) return FRIEND_COLOR;
    return PLAYER_COLOR;
}

std::string TileData::getWindowIcon() const {
    int32_t type = 0;
    int32_t level = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        type = _fields.type;
        level = _fields.level;
    }
    switch (type) {
        case City:
            return "icon_worldmap_city" + std::to_string(std::clamp(level, kCityIconLowest, kCityIconHighest));
        case Camp: return "icon_worldmap_camp";
        case Wood: return "icon_worldmap_res1";
        case Iron: return "icon_worldmap_res2";
        case Food: return "icon_worldmap_res3";
        // Stone fields share the silver field's icon.
        case Silver:
        case Stone: return "icon_worldmap_res4";
        case Gold: return "icon_worldmap_res5";
        default: return "";
    }
}

std::string TileData::getTypeName() const {
    const int32_t type = getType();
    if (type == Camp) return kCampName;
    if (isResourceKind(type)) {
        if (const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(getResourceId())) return desc->getName();
    }
    // A monster, and a resource field its table does not describe.
    if (type == Monster || isResourceKind(type)) {
        if (const std::shared_ptr<MonsterDesc> monster = getMonsterDesc()) return monster->getName();
    }
    return kUnknownName;
}

double TileData::getGatheredValue() const {
    std::string occupied;
    double speed = 0.0;
    double cap = 0.0;
    int64_t start = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        occupied = _fields.occupied;
        speed = _fields.wildGatherSpeed;
        cap = _fields.wildGatherValue;
        start = _fields.wildGatherStartTime;
    }
    if (occupied.empty()) return 0.0;
    const GameUser* user = GameUser::getInstance();
    const int64_t now = client_timestamp() + (user != nullptr ? user->getTimeDiff() : 0);
    // The speed is an amount per second; the times are milliseconds.
    const double gathered = speed * 0.001 * (static_cast<double>(now) - static_cast<double>(start));
    const double taken = cap > gathered ? gathered : cap;
    return taken > 0.0 ? taken : 0.0;
}

int32_t TileData::getRemainValue() const {
    const double remain = static_cast<double>(getWildValue()) - getGatheredValue();
    return remain > 0.0 ? static_cast<int32_t>(std::ceil(remain)) : 0;
}

int32_t TileData::getKingdomTitle(int32_t serverId) const {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    for (const TileDataKingdomTitle& title : _fields.kingdomTitles) {
        if (title.worldServerId == serverId) return title.kingdomTitle;
    }
    return 0;
}

std::shared_ptr<MonsterDesc> TileData::getMonsterDesc() const { return read(&Fields::monsterDesc); }

TileData::BuffMap TileData::getBuffs() const {
    BuffMap copy(kBuffBuckets);
    std::lock_guard<std::recursive_mutex> lock(_buffMutex);
    copy.insert(_buffs.begin(), _buffs.end());
    return copy;
}
