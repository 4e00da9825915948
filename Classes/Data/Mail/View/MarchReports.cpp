/*
 * Answers questions about one report by looking up keys in the mail's params when a getter is
 * called, passing a fallback with each number and flag. The plain getters are const and keep
 * nothing. Troop lists are read through readIdMap: the gathering and reinforcement views build a
 * fresh map and return it by value, while the scout view fills members and returns references to
 * them. Those references last only as long as the report object. Lord info and the occupied camp's
 * troops also live in members, but are rebuilt on each call.
 */
#include "Data/Mail/View/MarchReports.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Effect/EffectData.h"

namespace {
const engine::ValueMap kNoMap;
// Fallback for a lord without an "effect" list, so the loop in getLordInfo simply has no entries
// to visit.
const engine::ValueVector kNoList;
}  // namespace

// ResGaterReport

int ResGaterReport::getResType() const { return intParam("res_type", 0); }
// The key "level" is the resource's level here; OccupiedCampReport reads the same key as the
// general's level, so a key's meaning depends on the report type.
int ResGaterReport::getResLevel() const { return intParam("level", 0); }
int ResGaterReport::getResValue() const { return intParam("res_value", 0); }
int ResGaterReport::getResTileId() const { return intParam("resource_tile_id", 0); }
double ResGaterReport::getSpeed() const { return doubleParam("gather_speed", 0.0); }
int ResGaterReport::getTime() const { return intParam("gather_time", 0); }
double ResGaterReport::getCarryBuf() const { return doubleParam("carry_buf", 0.0); }
double ResGaterReport::getGaterBuf() const { return doubleParam("gather_buf", 0.0); }

// Builds a new map on each call, so the caller owns the result; a loop over the troops should hold
// on to one copy rather than call this for each step.
MailIdMap ResGaterReport::getTroop() const {
    MailIdMap out;
    readIdMap(mapParam("troops"), out);
    return out;
}

bool ResGaterReport::hasGeneral() const { return boolParam("general", false); }
// The fallback is -1 rather than 0, so a report without "head" can be told from one that sends
// head 0.
int ResGaterReport::getGeneralHead() const { return intParam("head", -1); }
std::string ResGaterReport::getGeneralNickname() const { return stringParam("nickname"); }

// ResourceHelpReport

ResourceInfo ResourceHelpReport::getResource() const { return readResources(params(), nullptr, false); }
// Reads the same params as getResource; the suffix alone separates the two sets, "food" being the
// amount and "food_tax" its tax.
ResourceInfo ResourceHelpReport::getTaxResource() const { return readResources(params(), "_tax", false); }
std::string ResourceHelpReport::getTargetNickname() const { return stringParam("behelped_nickname"); }
std::string ResourceHelpReport::getTargetAllianceShortName() const { return stringParam("behelped_a_shortname"); }
int ResourceHelpReport::getTargetX() const { return intParam("behelped_x", 0); }
int ResourceHelpReport::getTargetY() const { return intParam("behelped_y", 0); }
int64_t ResourceHelpReport::getHelperPower() const { return longParam("power", 0); }

// AssistReport

std::string AssistReport::getTargetNickname() const { return stringParam("be_nickname"); }
std::string AssistReport::getTargetAllianceShortName() const { return stringParam("be_alliance_shortname"); }
int AssistReport::getTargetX() const { return intParam("be_x", 0); }
int AssistReport::getTargetY() const { return intParam("be_y", 0); }
std::string AssistReport::getHelperNickname() const { return stringParam("nickname"); }
std::string AssistReport::getHelperAllianceShortName() const { return stringParam("alliance_shortname"); }
int AssistReport::getHelperHead() const { return intParam("head", -1); }
int AssistReport::getHelperX() const { return intParam("x", 0); }
int AssistReport::getHelperY() const { return intParam("y", 0); }
int64_t AssistReport::getHelperPower() const { return longParam("power", 0); }

MailIdMap AssistReport::getTroop() const {
    MailIdMap out;
    readIdMap(mapParam("troops"), out);
    return out;
}

// ScoutReport

float ScoutReport::getApproximateFactor() const { return static_cast<float>(doubleParam("approximate_seed", 0.0)); }
int64_t ScoutReport::getTargetPower() const { return longParam("power", 0); }
int ScoutReport::getScoutLevel() const { return intParam("lv", 0); }
// A number serves as the flag and only a positive one counts: 1 gives true, while 0, -1 and an
// absent key give false.
bool ScoutReport::isUnscount() const { return intParam("unscount", 0) > 0; }
int ScoutReport::getTileType() const { return intParam("map_type", 0); }
int ScoutReport::getTargetHead() const { return intParam("head", -1); }
std::string ScoutReport::getTargetNickname() const { return stringParam("nickname"); }
std::string ScoutReport::getTargetAllianceShortName() const { return stringParam("a_shortname"); }

// Emptiness is the only sign that a list has not been read yet. Once a member holds an entry,
// params are not consulted for it again, so a later change to the mail does not show in this
// report. The reference returned is to the member itself.
const MailIdMap& ScoutReport::keptIdMap(MailIdMap& member, const char* key) {
    if (member.empty()) readIdMap(mapParam(key), member);
    return member;
}

const MailIdMap& ScoutReport::getTroop() { return keptIdMap(troops, "def_troops"); }
const MailIdMap& ScoutReport::getReinforceTroop() { return keptIdMap(reinforceTroops, "reinforce"); }
const MailIdMap& ScoutReport::getRallyTroop() { return keptIdMap(rallyTroops, "rally"); }
const MailIdMap& ScoutReport::getBuff() { return keptIdMap(cityBuffs, "city_buf"); }

const MailIdMap& ScoutReport::getTraps() {
    if (traps.empty()) {
        forEachValueMapVector(listParam("traps"), [this](const engine::ValueMap& trap) {
            // Both keys are checked first because the fallback of 0 below would otherwise file an
            // incomplete entry under trap id 0.
            if (!valuemap_contains_key(trap, "trap_id") || !valuemap_contains_key(trap, "trap_nums")) return;
            // emplace does not overwrite: entries (5, 10) and then (5, 20) leave trap 5 with 10.
            traps.emplace(try_get_int_value(trap, "trap_id", 0), try_get_int_value(trap, "trap_nums", 0));
        });
    }
    return traps;
}

const engine::ValueVector& ScoutReport::getReinforceUsers() {
    // Copies the whole list into the report, so the reference returned points at the report's own
    // copy.
    if (reinforceUsers.empty()) reinforceUsers = listParam("reinforce_user");
    return reinforceUsers;
}

const std::vector<ScoutReport::ScoutBuilding>& ScoutReport::getBuildings() {
    if (buildings.empty()) {
        forEachValueMapVector(listParam("building"), [this](const engine::ValueMap& building) {
            // Unlike the traps, nothing is skipped or merged: an entry without "level" is added
            // with level 0, and two entries with the same id both stay.
            buildings.push_back({try_get_int_value(building, "id", 0), try_get_int_value(building, "level", 0)});
        });
    }
    return buildings;
}

const ScoutReport::ScoutReportLordInfo& ScoutReport::getLordInfo() {
    // The reset must come first. Effects are appended below, so without it a second call would
    // list each effect twice, and a lord value from an earlier call could outlive its key. Because
    // the same member is refilled, a reference from an earlier call shows the new contents; copy
    // the struct to keep a snapshot.
    lordInfo = ScoutReportLordInfo();
    // Without a "lord" entry the caller gets the defaults: no name, level -1, status -1 and no
    // effects.
    if (!valuemap_contains_key(params(), "lord")) return lordInfo;
    const engine::ValueMap& lord = mapParam("lord");
    // Each fallback is the field's own freshly reset value, so the defaults are stated once, in
    // the struct.
    lordInfo.home = try_get_bool_value(lord, "home", lordInfo.home);
    lordInfo.name = try_get_string_value(lord, "name", lordInfo.name);
    lordInfo.level = try_get_int_value(lord, "lv", lordInfo.level);
    lordInfo.status = try_get_int_value(lord, "status", lordInfo.status);
    forEachValueMapVector(try_get_value_vector(lord, "effect", kNoList), [this](const engine::ValueMap& effect) {
        // Each effect gets its own shared object, so a screen that copies the pointer can keep the
        // effect after the next call has cleared this list.
        auto record = std::make_shared<EffectData>();
        record->fromValueMap(effect);
        lordInfo.effects.push_back(record);
    });
    return lordInfo;
}

ResourceInfo ScoutReport::getResource() const { return readResources(params(), nullptr, false); }

// BeScoutReport

std::string BeScoutReport::getTargetNickname() const { return stringParam("bescout_nickname"); }
std::string BeScoutReport::getTargetAllianceShortName() const { return stringParam("bescout_a_shortname"); }
int BeScoutReport::getHead() const { return intParam("head", 1); }
// The coordinate keys start with "bescount_", while the two name keys above start with "bescout_";
// the strings have to match the params exactly, so the prefixes cannot be merged into one.
int BeScoutReport::getTargetX() const { return intParam("bescount_x", 0); }
int BeScoutReport::getTargetY() const { return intParam("bescount_y", 0); }
int64_t BeScoutReport::getScouterPower() const { return longParam("power", 0); }

// OccupiedCampReport

MailIdMap OccupiedCampReport::getTroop() {
    // The member survives between calls, so it is emptied before reading; troops from an earlier
    // call cannot linger. Writing to it is also why this getter is not const, unlike the troop
    // getters of the gathering and reinforcement views.
    troops.clear();
    readIdMap(mapParam("def_troops"), troops);
    return troops;
}

bool OccupiedCampReport::hasGeneral() const { return boolParam("general", false); }
int OccupiedCampReport::getGeneralHead() const { return intParam("head", -1); }
int OccupiedCampReport::getGeneralLevel() const { return intParam("level", 0); }
int OccupiedCampReport::getFromX() const { return intParam("from_x", 0); }
int OccupiedCampReport::getFromY() const { return intParam("from_y", 0); }
std::string OccupiedCampReport::getGeneralNickname() const { return stringParam("nickname"); }

// MarchErrorReport

int MarchErrorReport::getMarchType() const { return intParam("march_type", 0); }
bool MarchErrorReport::isGuard() const { return intParam("is_guard", 0) > 0; }
// Type, cause and both text ids fall back to -1, which keeps an absent value apart from a sent 0;
// the march type above falls back to 0 and cannot make that distinction.
int MarchErrorReport::getErrorType() const { return intParam("error_type", -1); }
int MarchErrorReport::getErrorCause() const { return intParam("error_cause", -1); }
int MarchErrorReport::getErrorTitleId() const { return intParam(" error_title", -1); }
int MarchErrorReport::getErrorMessageId() const { return intParam("error_message", -1); }
