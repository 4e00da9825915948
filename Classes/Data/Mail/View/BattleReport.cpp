/*
 * Reads the three fight reports from their mails' parameters. Most getters read one key on each
 * call. A battle side takes a longer path: sideInfo picks its map out of "contents",
 * setBattlePlayerInfo fills the record and setBattleSoliderInfo the counts of each soldier kind.
 * Two results are kept in the views: the dead troops, which are refilled on every call, and the
 * monster description, which is built once.
 */
#include "Data/Mail/View/BattleReport.h"

#include "Config/World/MonsterDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
const engine::ValueMap kNoMap;

// Each entry of the map as (decimal key, integer value), in the map's order.
template <typename Entry>
std::vector<Entry> readPairs(const engine::ValueMap& map) {
    std::vector<Entry> out;
    out.reserve(map.size());
    // Unlike readIdMap this neither sorts nor merges, so two keys that give one id make two
    // entries. The braces fill by position, so Entry has to declare its id first and its value
    // second.
    for (const auto& [key, value] : map) out.push_back(Entry{string_to_long(key), value.asInt()});
    return out;
}
}  // namespace

// BattleReport

float BattleReport::getApproximateFactor() const {
    // The parameter is read as a double and narrowed to float, which can lose digits.
    return static_cast<float>(doubleParam("approximate_seed", 0.0));
}

// The null suffix selects the plain keys. Without a "loot" map the amounts are 0 and the items
// empty.
ResourceInfo BattleReport::getResouceInfo() const { return readResources(mapParam("loot"), nullptr, true); }

// The outcome codes default to -1, so a missing key can be told from a code of 0; the server ids
// below default to 0 instead.
int BattleReport::getStatus() const { return intParam("battle_status", -1); }
int BattleReport::getSubStatus() const { return intParam("battle_new_status", -1); }
int BattleReport::getBattleType() const { return intParam("battle_type", -1); }
int BattleReport::getBattleRoleFlag() const { return intParam("battle_flag", -1); }
int BattleReport::getAttackerServerId() const { return intParam("attack_server_id", 0); }
int BattleReport::getDefenderServerId() const { return intParam("defense_server_id", 0); }
int BattleReport::getError() const { return intParam("error", -1); }

BattleReport::BattlePlayerInfo BattleReport::sideInfo(const char* key) const {
    BattlePlayerInfo info;
    const engine::ValueMap& contents = mapParam("contents");
    // Without the key the record keeps its member defaults. A value that is no map is read through
    // kNoMap and ends in the same defaults.
    if (valuemap_contains_key(contents, key)) setBattlePlayerInfo(info, try_get_value_map(contents, key, kNoMap));
    return info;
}

BattleReport::BattlePlayerInfo BattleReport::getAttackerInfo() const { return sideInfo("att"); }
BattleReport::BattlePlayerInfo BattleReport::getDefenderInfo() const { return sideInfo("def"); }

// Plain fields are overwritten, but soldiers are appended and skills and researches only gain new
// ids. Filling one record twice would therefore list its soldiers twice; sideInfo passes a fresh
// record each time.
void BattleReport::setBattlePlayerInfo(BattlePlayerInfo& info, const engine::ValueMap& side) {
    info.uid = try_get_string_value(side, "uid", "");
    info.head = try_get_int_value(side, "head", 0);
    info.name = try_get_string_value(side, "name", "");
    info.city = try_get_string_value(side, "city", "");
    info.x = try_get_int_value(side, "x", 0);
    info.y = try_get_int_value(side, "y", 0);
    info.allianceId = try_get_string_value(side, "aid", "");
    info.allianceShortName = try_get_string_value(side, "a_shortname", "");
    info.allianceName = try_get_string_value(side, "a_name", "");
    info.reducePower = try_get_longlong_value(side, "reduce_power", 0);
    info.power = try_get_longlong_value(side, "power", 0);
    info.general = try_get_bool_value(side, "general", false);
    info.heroName = try_get_string_value(side, "hero_name", "");
    info.heroLevel = try_get_int_value(side, "hero_level", 0);
    info.heroExp = try_get_int_value(side, "hero_exp", 0);
    // The soldiers keep the iteration order of the map, whereas skills and researches come out
    // ascending by id because MailIdMap is an ordered map.
    for (const auto& [key, value] : try_get_value_map(side, "soldiers", kNoMap)) {
        BattleSoliderResult result;
        result.soldierId = string_to_long(key);
        setBattleSoliderInfo(result, value.asValueMap());
        info.soldiers.push_back(result);
    }
    readIdMap(try_get_value_map(side, "skills", kNoMap), info.skills);
    readIdMap(try_get_value_map(side, "researches", kNoMap), info.researches);
}

// Each count is read on its own and defaults to 0; the four are not checked against each other.
void BattleReport::setBattleSoliderInfo(BattleSoliderResult& result, const engine::ValueMap& counts) {
    result.kills = try_get_int_value(counts, "kills", 0);
    result.losses = try_get_int_value(counts, "losses", 0);
    result.wounded = try_get_int_value(counts, "wounded", 0);
    result.survive = try_get_int_value(counts, "survive", 0);
}

// InjuredReport

MailIdMap InjuredReport::getTroop() {
    // Needed because readIdMap does not overwrite: if id 3 was stored with 10 and the mail now
    // says 12, the old 10 would stay without the clear.
    troops.clear();
    readIdMap(mapParam("dead_troops"), troops);
    return troops;
}

MailIdMap InjuredReport::getInHospitalTroop() const {
    // A local table starts empty, so no clear is needed and the method can be const.
    MailIdMap out;
    readIdMap(mapParam("hospital_troop"), out);
    return out;
}

std::string InjuredReport::getGeneralNickname() const { return stringParam("nickname"); }
std::string InjuredReport::getGeneralAllianceShortName() const { return stringParam("a_shortname"); }

// AttackMonsterReport

int AttackMonsterReport::getHeroHead() const { return intParam("hero_head", 0); }
std::string AttackMonsterReport::getHeroName() const { return stringParam("hero_name"); }
int AttackMonsterReport::getAttackRound() const { return intParam("attack_round", 0); }
int AttackMonsterReport::getAttackStreak() const { return intParam("attack_streak", 0); }
int AttackMonsterReport::getAttackEffect() const { return intParam("attack_effect", 0); }
int AttackMonsterReport::getCirt() const { return intParam("cirt", 0); }
int AttackMonsterReport::getMonsterHealth() const { return intParam("health", 0); }
int AttackMonsterReport::getMonsterHealthMax() const { return intParam("health_max", 0); }
int AttackMonsterReport::getMonsterHealthReduce() const { return intParam("health_reduce", 0); }
int AttackMonsterReport::getMonsterId() const { return intParam("monster_id", 0); }
int AttackMonsterReport::getExp() const { return intParam("exp", 0); }

// Read in the same way as the battle loot, from the "reward" map with its plain keys and items.
ResourceInfo AttackMonsterReport::getReward() const { return readResources(mapParam("reward"), nullptr, true); }

std::vector<AttackMonsterReport::HuntingSkill> AttackMonsterReport::getHuntingSkills() const {
    // The id is the map's key and the value its integer; a missing map gives an empty vector.
    return readPairs<HuntingSkill>(mapParam("monster_skill"));
}

std::vector<AttackMonsterReport::Tech> AttackMonsterReport::getTechs() const {
    return readPairs<Tech>(mapParam("science"));
}

std::shared_ptr<MonsterDesc> AttackMonsterReport::getMonsterDesc() {
    // The first call fixes the result: parameters changed later in the mail are not picked up by
    // this view. Callers share the one object, so a change made through it is seen by the others.
    if (monsterDesc != nullptr) return monsterDesc;
    monsterDesc = std::make_shared<MonsterDesc>();
    // Without the key the description stays as constructed, so callers get an object in either
    // case and not a null pointer.
    if (valuemap_contains_key(params(), "monster_cfg")) monsterDesc->fromValueMap(mapParam("monster_cfg"));
    return monsterDesc;
}
