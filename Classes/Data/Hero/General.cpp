/*
 * Fills a hero from a server record and answers questions about its skills, its equipment slots
 * and the figure images found among the files. A record enters through fromValueMap, which passes
 * values to the setters and hands a nested equipment map to addEquipmentInfos; skill maps come in
 * separately through addSkillDatas or updateSkillDatas. The slots are read and written under the
 * hero's own mutex, while skills and plain fields take no lock. Figure data is shared by all
 * heroes: getHeadsCount probes the files, and getGeneralFigures builds its list from that count.
 * The free functions at the end reach a hero through GameUser and do nothing, or give null, when
 * there is none.
 */
#include "Data/Hero/General.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "Config/ConfigManager.h"
#include "Config/Skill/SkillDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/SkillData.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"

namespace {
// Label passed to run_guarded for the slot rebuild.
constexpr const char* kOwner = "General";
// Upper bound of the file probe, and so the highest count getHeadsCount can give.
constexpr int kMaxFigures = 99;

// The figures found among the files. An engine reset forgets the files'
// search paths, and with them what was found there.
struct HeroFigures {
    // 0 means not known yet. It is atomic and outside the mutex because getGeneralFigures calls
    // getHeadsCount while it already holds that mutex, which is not recursive.
    std::atomic<int> headsCount{0};
    std::mutex mutex;
    // Guarded by the mutex. Entry i describes figure i + 1; an empty list means it is still to be
    // built.
    std::vector<General::GeneralFigure> figures;
    void forget() {
        // Both parts have to go: getGeneralFigures refills only an empty list, so a list left here
        // would outlive the count it was built from.
        headsCount.store(0);
        std::lock_guard<std::mutex> lock(mutex);
        figures.clear();
    }
};

// The one shared holder, made on first use. Its forget is registered along with the maker, so a
// reset empties the content.
HeroFigures& heroFigures() {
    return *engine::process_instance::once<HeroFigures>([] { return new HeroFigures(); }, &HeroFigures::forget);
}

// The format must hold exactly one conversion for an int. Text beyond 63 characters would be cut
// by snprintf; the formats used here stay well below that.
std::string formatted(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof(text), format, number);
    return text;
}

// Seconds under the key as milliseconds; the current value when absent.
int64_t secondsAsMs(const engine::ValueMap& record, const char* key, int64_t current) {
    // Checking for the key first keeps an absent time apart from a sent 0, which does overwrite
    // the field. The current value is already in milliseconds and must not be multiplied: a sent
    // 1500 becomes 1500000, while a held 1500000 comes back unchanged.
    if (!valuemap_contains_key(record, key)) return current;
    return engine::saturatingMul(try_get_longlong_value(record, key, 0), 1000);
}

// All six keys are checked before the first write, so a false result leaves info untouched. A slot
// with five of the keys, say without "gem3", counts as not readable as a whole.
bool readSlot(const engine::ValueMap& slot, General::EquipmentInfo& info) {
    for (const char* key : {"id", "equipment_id", "equipment_quality", "gem1", "gem2", "gem3"}) {
        if (!valuemap_contains_key(slot, key)) return false;
    }
    info.id = try_get_int_value(slot, "id", 0);
    info.equipmentId = try_get_int_value(slot, "equipment_id", 0);
    info.equipmentQuality = try_get_int_value(slot, "equipment_quality", 0);
    info.gem1 = try_get_int_value(slot, "gem1", 0);
    info.gem2 = try_get_int_value(slot, "gem2", 0);
    info.gem3 = try_get_int_value(slot, "gem3", 0);
    return true;
}

// Each call makes a new object, so a skill is shared only through the pointer later handed out by
// getSkillData.
std::shared_ptr<SkillData> makeSkill(int id, int level) {
    auto skill = std::make_shared<SkillData>();
    skill->setId(id);
    skill->setLevel(level);
    return skill;
}
}  // namespace

// Two pieces are equal only when all six numbers match, gems included; two empty slots are
// therefore equal.
bool General::EquipmentInfo::operator==(const EquipmentInfo& other) const {
    return id == other.id && equipmentId == other.equipmentId && equipmentQuality == other.equipmentQuality &&
           gem1 == other.gem1 && gem2 == other.gem2 && gem3 == other.gem3;
}

General::~General() = default;

// The accessors from here on store and return values as given, with no lock and no range check.
std::string General::getTargetId() const { return targetId_; }
void General::setTargetId(std::string targetId) { targetId_ = std::move(targetId); }
int General::getStatus() const { return status_; }
void General::setStatus(int status) { status_ = status; }
int General::getEXP() const { return exp_; }
void General::setEXP(int exp) { exp_ = exp; }
int General::getExpMax() const { return expMax_; }
void General::setExpMax(int expMax) { expMax_ = expMax; }
int General::getLevel() const { return level_; }
void General::setLevel(int level) { level_ = level; }
int General::getHead() const { return head_; }
void General::setHead(int head) { head_ = head; }
std::string General::getName() const { return name_; }
void General::setName(std::string name) { name_ = std::move(name); }
int General::getSkillPoint() const { return skillPoint_; }
void General::setSkillPoint(int skillPoint) { skillPoint_ = skillPoint; }
int General::getMonsterPoint() const { return monsterPoint_; }
void General::setMonsterPoint(int monsterPoint) { monsterPoint_ = monsterPoint; }
int General::getPhysical() const { return physical_; }
void General::setPhysical(int physical) { physical_ = physical; }
int General::getPhysicalMax() const { return physicalMax_; }
void General::setPhysicalMax(int physicalMax) { physicalMax_ = physicalMax; }
double General::getEnergySpeed() const { return energySpeed_; }
void General::setEnergySpeed(double energySpeed) { energySpeed_ = energySpeed; }
int64_t General::getCaptureTime() const { return captureTime_; }
// The time setters expect milliseconds; the conversion from seconds is done by fromValueMap, not
// here.
void General::setCaptureTime(int64_t time) { captureTime_ = time; }
int64_t General::getExecuteTime() const { return executeTime_; }
void General::setExecuteTime(int64_t time) { executeTime_ = time; }
int64_t General::getReleaseTime() const { return releaseTime_; }
void General::setReleaseTime(int64_t time) { releaseTime_ = time; }
int64_t General::getReviveStartTime() const { return reviveStartTime_; }
void General::setReviveStartTime(int64_t time) { reviveStartTime_ = time; }
int64_t General::getReviveEndTime() const { return reviveEndTime_; }
void General::setReviveEndTime(int64_t time) { reviveEndTime_ = time; }
int64_t General::getPhysicalUpdateTime() const { return physicalUpdateTime_; }
void General::setPhysicalUpdateTime(int64_t time) { physicalUpdateTime_ = time; }
double General::getBounty() const { return bounty_; }
void General::setBounty(double bounty) { bounty_ = bounty; }
std::string General::getArresterUID() const { return arresterUID_; }
void General::setArresterUID(std::string uid) { arresterUID_ = std::move(uid); }
int General::getArresterX() const { return arresterX_; }
void General::setArresterX(int x) { arresterX_ = x; }
int General::getArresterY() const { return arresterY_; }
void General::setArresterY(int y) { arresterY_ = y; }
int General::getArresterServerId() const { return arresterServerId_; }
void General::setArresterServerId(int serverId) { arresterServerId_ = serverId; }
int General::getArresterWorldServerId() const { return arresterWorldServerId_; }
void General::setArresterWorldServerId(int serverId) { arresterWorldServerId_ = serverId; }
std::string General::getArresterNickname() const { return arresterNickname_; }
void General::setArresterNickname(std::string nickname) { arresterNickname_ = std::move(nickname); }
std::string General::getArresterAllianceShortName() const { return arresterAllianceShortName_; }
void General::setArresterAllianceShortName(std::string shortName) { arresterAllianceShortName_ = std::move(shortName); }
int64_t General::getPower() const { return power_; }
void General::setPower(int64_t power) { power_ = power; }

void General::fromValueMap(const engine::ValueMap& record) {
    // A user id of any length stays whole as text.
    setTargetId(try_get_name_value(record, "target_id", targetId_));
    // The current field is passed as the fallback, which is how a partial record leaves the other
    // fields alone. The values go through the virtual setters, so an override in a derived class
    // also sees the updates from a record.
    setStatus(try_get_int_value(record, "status", status_));
    setEXP(try_get_int_value(record, "exp", exp_));
    setExpMax(try_get_int_value(record, "exp_max", expMax_));
    setLevel(try_get_level_value(record, "level", level_));
    setHead(try_get_int_value(record, "hero_head", head_));
    setName(try_get_string_value(record, "hero_name", name_));
    setSkillPoint(try_get_count_value(record, "skill_point", skillPoint_));
    setMonsterPoint(try_get_count_value(record, "monster_point", monsterPoint_));
    setPhysical(try_get_int_value(record, "physical", physical_));
    // Energy regains from this moment on, whether or not the value came.
    setPhysicalUpdateTime(engine::Clock::steadyMillis());
    setPhysicalMax(try_get_int_value(record, "physical_max", physicalMax_));
    setEnergySpeed(try_get_double_value(record, "energy_speed", energySpeed_));
    // These five times arrive in seconds and are converted; an absent one keeps its milliseconds.
    setCaptureTime(secondsAsMs(record, "capture_time", captureTime_));
    setExecuteTime(secondsAsMs(record, "execute_time", executeTime_));
    setReleaseTime(secondsAsMs(record, "release_time", releaseTime_));
    setReviveStartTime(secondsAsMs(record, "revive_starttime", reviveStartTime_));
    setReviveEndTime(secondsAsMs(record, "revive_endtime", reviveEndTime_));
    setBounty(try_get_double_value(record, "bounty", bounty_));
    setArresterUID(try_get_string_value(record, "arrester_uid", arresterUID_));
    setArresterX(try_get_int_value(record, "arrester_x", arresterX_));
    setArresterY(try_get_int_value(record, "arrester_y", arresterY_));
    setArresterServerId(try_get_int_value(record, "arrester_server_id", arresterServerId_));
    setArresterWorldServerId(try_get_int_value(record, "arrester_world_server_id", arresterServerId_));
    setArresterNickname(try_get_string_value(record, "arrester_nickname", arresterNickname_));
    setArresterAllianceShortName(try_get_string_value(record, "arrester_alliance_shortname", arresterAllianceShortName_));
    setPower(try_get_longlong_value(record, "power", power_));
    // Slots are rebuilt only when "equipment" is itself a map. With the key absent or of another
    // kind, the worn pieces stay as they were.
    if (isValueMap(record, "equipment")) addEquipmentInfos(record.at("equipment").asValueMap());
}

// ---- Skills --------------------------------------------------------------------

const General::SkillDatas& General::getSkillDatas() const { return skillDatas_; }

// Looks up with find, so asking for an unknown id adds no entry. The shared pointer keeps the
// skill alive for its holder even after removeSkillDatas.
std::shared_ptr<SkillData> General::getSkillData(int skillId) const {
    auto found = skillDatas_.find(skillId);
    return found == skillDatas_.end() ? nullptr : found->second;
}

// Walks the learnt skills and compares the type in each one's configuration. A skill without a
// description matches no type, and without the configuration tables every type counts as missing.
bool General::isSkillNull(int skillType) const {
    ConfigManager* tables = ConfigManager::getInstance();
    if (!tables) return true;
    for (const auto& entry : skillDatas_) {
        const SkillDesc* desc = tables->getSkillDesc(entry.first);
        if (desc && desc->getSkillType() == skillType) return false;
    }
    return true;
}

void General::addSkillDatas(const engine::ValueMap& skills) {
    // Clearing first makes this a full replacement. Pointers handed out earlier still refer to the
    // old objects and get no further level changes.
    removeSkillDatas();
    for (const auto& entry : skills) {
        // The map's keys are text, while the skills are kept by number.
        const int id = engine::Value(entry.first).asInt();
        // Two texts of one id ("7", "07"): the first one stays.
        skillDatas_.emplace(id, makeSkill(id, value_as_level(entry.second)));
    }
}

void General::updateSkillDatas(const engine::ValueMap& skills) {
    for (const auto& entry : skills) {
        const int id = engine::Value(entry.first).asInt();
        if (std::shared_ptr<SkillData> held = getSkillData(id)) {
            // The level changes inside the existing object, so whoever holds this skill's pointer
            // sees the new level. With two texts of one id the later one wins here, unlike in
            // addSkillDatas, because the second finds the skill already held.
            held->setLevel(value_as_level(entry.second));
        } else {
            skillDatas_.emplace(id, makeSkill(id, value_as_level(entry.second)));
        }
    }
}

void General::removeSkillDatas() { skillDatas_.clear(); }

// ---- Equipment slots -------------------------------------------------------------

std::vector<General::EquipmentInfo> General::getEquipmentInfos() const {
    std::lock_guard<std::recursive_mutex> lock(equipmentMutex_);
    // Returns a copy made under the lock, so the caller can walk it without the mutex and is not
    // affected by a later rebuild.
    return equipmentInfos_;
}

void General::addEquipmentInfos(const engine::ValueMap& equipment) {
    // Held over the whole rebuild, so that getEquipmentInfos and isPos7Unlock on another thread
    // wait instead of seeing a half-filled list.
    std::lock_guard<std::recursive_mutex> lock(equipmentMutex_);
    run_guarded(kOwner, [&] {
        // Swapping with a temporary empties the list and gives up its old storage as well.
        std::vector<EquipmentInfo>().swap(equipmentInfos_);
        for (int position = 1; position <= kSlotCount; ++position) {
            EquipmentInfo info;
            const std::string key = string_concat("pos", position);
            // The isValueMap test comes first, so at() is reached only for a key that exists. An
            // absent position keeps the default info, and an incomplete one is set back to it.
            if (isValueMap(equipment, key) && !readSlot(equipment.at(key).asValueMap(), info)) info = EquipmentInfo();
            // Pushed for every position, filled or not, to keep index and position in step: "pos3"
            // always lands at index 2, even when "pos1" and "pos2" are absent.
            equipmentInfos_.push_back(info);
        }
        // Without the key the earlier unlock state stays, although the slots themselves have been
        // replaced.
        if (valuemap_contains_key(equipment, "pos7_unlock")) {
            pos7Unlock_ = try_get_bool_value(equipment, "pos7_unlock", pos7Unlock_);
        }
    });
}

bool General::isPos7Unlock() const {
    std::lock_guard<std::recursive_mutex> lock(equipmentMutex_);
    return pos7Unlock_;
}

// ---- Figures -----------------------------------------------------------------------

std::string General::getIcon() const { return getGeneralIcon(head_); }
std::string General::getPicture() const { return getGeneralPicture(head_); }

int General::getHeadsCount() {
    std::atomic<int>& cache = heroFigures().headsCount;
    const int cached = cache.load();
    // Only a positive count is trusted from the cache. A 0 is probed again, so images that become
    // available later are still found.
    if (cached >= 1) return cached;
    ThreadSafeFileUtils* const files = ThreadSafeFileUtils::getInstance();
    // This start value stands only when the loop ends without a break, that is when all 99 head
    // images exist.
    int count = kMaxFigures;
    for (int figure = 1; figure <= kMaxFigures; ++figure) {
        if (!files || !files->isFileExist(formatted("image/lord_%d_head.epng", figure))) {
            // The probe stops at the first gap, so the figures must be numbered without holes:
            // with heads 1, 2 and 4 present, figure 3 fails and the count is 2. When figure 1
            // fails, or there is no file helper, the count is 0.
            count = figure - 1;
            break;
        }
    }
    cache.store(count);
    return count;
}

std::vector<General::GeneralFigure> General::getGeneralFigures() {
    HeroFigures& found = heroFigures();
    // Held while probing and filling, so two first callers cannot both append and double the list.
    std::lock_guard<std::mutex> lock(found.mutex);
    // If no figure was found the list stays empty, and the next call tries again.
    if (found.figures.empty()) {
        const int count = getHeadsCount();
        for (int figure = 1; figure <= count; ++figure) {
            // Only the head image was probed; the body name follows from the same number. Figure 1
            // gives "lord_1_body" and "lord_1_head".
            found.figures.push_back({formatted("lord_%d_body", figure), formatted("lord_%d_head", figure)});
        }
    }
    return found.figures;
}

std::string General::getGeneralIcon(int figure) {
    getGeneralFigures();
    // The name is made from the number alone, without checking it against the count: a hero whose
    // head is still 0 gets "lord_0_head".
    return formatted("lord_%d_head", figure);
}

std::string General::getGeneralPicture(int figure) {
    getGeneralFigures();
    return formatted("lord_%d_body", figure);
}

// ---- Free functions --------------------------------------------------------------

std::shared_ptr<SkillData> getSkillData(const std::string& ownerId, int skillId) {
    // Each step may come up empty, the user, the owner's hero or the skill, and each of them ends
    // in null, so callers have one case to test.
    GameUser* user = GameUser::getInstance();
    if (!user) return nullptr;
    const std::shared_ptr<General> hero = user->getGeneral(ownerId);
    return hero ? hero->getSkillData(skillId) : nullptr;
}

void addGeneralEquipment(const engine::ValueMap& equipment) {
    GameUser* user = GameUser::getInstance();
    if (!user) return;
    // The local shared pointer keeps the hero alive until the slots are rebuilt.
    if (const std::shared_ptr<General> hero = user->getGeneral()) hero->addEquipmentInfos(equipment);
}

// Several positions can share a type: 2, 4 and 7 all take type 4. Type 0 is a real answer, for
// position 5, so callers must test for -1 and not for zero.
int getEquipmentType(EquipmentPos position) {
    switch (position) {
        case EquipmentPos::POS_1: return 1;
        case EquipmentPos::POS_2: return 4;
        case EquipmentPos::POS_3: return 2;
        case EquipmentPos::POS_4: return 4;
        case EquipmentPos::POS_5: return 0;
        case EquipmentPos::POS_6: return 3;
        case EquipmentPos::POS_7: return 4;
    }
    // Reached only by a number cast to EquipmentPos that matches no enumerator, since every named
    // position returns above.
    engine::Log::error("getEquipmentType of the slot position %d", static_cast<int>(position));
    ENGINE_ASSERT_LOG();
    return -1;
}
