/*
 * Checks membership answers against tables of expected keys and kinds, and moves answers into the
 * alliance store. wellFormedMembership walks the top-level map, then the two nested maps, and
 * stops at the first mismatch after logging it. It changes nothing, so a caller can refuse an
 * answer before the store is touched. The storing functions do not run the check themselves; a
 * caller that depends on the shape has to call it first. The page readers test only that their key
 * is present.
 */
#include "Logic/Alliance/Handler/AllianceAnswer.h"

#include "Constants/RecordId.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "base/Log.h"

namespace alliance_answer {

namespace {

// Plain takes whatever is not a container; Flag takes the texts "true" and "false" besides all
// that Number takes.
enum class Kind { Map, List, Number, Plain, Flag };

struct Shape {
    const char* key;
    Kind kind;
};

// A key that is not listed here is not checked at all, so a new key passes unnoticed until it gets
// a row.
constexpr Shape kAnswerShape[] = {
    {"alliance_info", Kind::Map},        {"alliance_member_info", Kind::Map}, {"list", Kind::List},
    {"alliance_list", Kind::List},       {"alliance_applicant", Kind::List},  {"page", Kind::Number},
    {"item_count", Kind::Number},        {"per_page_limit", Kind::Number},    {"contribution", Kind::Number},
    {"contribution_max", Kind::Number},  {"contribution_start", Kind::Number},
    {"contribution_count_down", Kind::Number},                                {"legal", Kind::Flag},
};
// "id" only has to be plain in this table; that it is present and not empty is tested by names
// afterwards.
constexpr Shape kAllianceShape[] = {
    {"id", Kind::Plain},         {"name", Kind::Plain},       {"short_name", Kind::Plain},
    {"leader", Kind::Plain},     {"leader_nickname", Kind::Plain}, {"language", Kind::Plain},
    {"member", Kind::Number},    {"member_max", Kind::Number}, {"is_open", Kind::Number},
    {"banner1", Kind::Number},   {"banner2", Kind::Number},   {"banner3", Kind::Number},
    {"power", Kind::Number},     {"kills", Kind::Number},     {"gift_level", Kind::Number},
};
constexpr Shape kMemberShape[] = {
    {"id", Kind::Plain},           {"alliance_id", Kind::Plain},     {"privilege", Kind::Number},
    {"contribution", Kind::Number}, {"joined_alliance", Kind::Number}, {"jointime", Kind::Number},
};

// The value must be the map's own entry under the key, because the finiteness and text tests look
// it up again by key. Booleans count as numbers; the text "12" passes, "abc" does not.
bool isNumber(const engine::Value& value, const engine::ValueMap& map, const char* key) {
    if (value.isNumber() || value.getType() == engine::Value::Type::BOOLEAN) return !isNonFiniteNumber(map, key);
    // A number sent as text.
    if (value.getType() == engine::Value::Type::STRING) return isWholeNumber(map, key);
    return false;
}

bool holds(const engine::Value& value, Kind kind, const engine::ValueMap& map, const char* key) {
    switch (kind) {
        case Kind::Map: return value.getType() == engine::Value::Type::MAP;
        case Kind::List: return value.getType() == engine::Value::Type::VECTOR;
        case Kind::Number: return isNumber(value, map, key);
        case Kind::Plain: return !value.isContainer();
        // The comparison is exact: "true" passes at once, "1" passes as a number in the test
        // below, "True" and "yes" fail both.
        case Kind::Flag:
            if (value.getType() == engine::Value::Type::STRING) {
                const std::string text = value.asString();
                if (text == "true" || text == "false") return true;
            }
            return isNumber(value, map, key);
    }
    // Reached only by a value outside the enum, which is refused.
    return false;
}

// Each phrase completes the log line after "is", as in: "page" is no number. A new Kind needs a
// phrase here as well as a test in holds.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Map: return "not a map";
        case Kind::List: return "not a list";
        case Kind::Number: return "no number";
        case Kind::Plain: return "not a plain value";
        case Kind::Flag: return "not true or false";
    }
    return "of another kind";
}

// N is deduced from the table, so rows can be added without touching the callers. Absent fields
// pass, hence an empty map matches every table. The first wrong field ends the walk, so a bad map
// logs one line however many fields are wrong.
template <std::size_t N>
bool matches(const engine::ValueMap& map, const Shape (&shape)[N], const char* handler, const char* within) {
    for (const Shape& field : shape) {
        const auto found = map.find(field.key);
        if (found == map.end() || found->second.isNull()) continue;
        if (holds(found->second, field.kind, map, field.key)) continue;
        if (within == nullptr) {
            engine::Log::info("%s: malformed answer, \"%s\" is %s", handler, field.key, kindName(field.kind));
        } else {
            engine::Log::info("%s: malformed answer, the \"%s\" of \"%s\" is %s", handler, field.key, within,
                              kindName(field.kind));
        }
        return false;
    }
    return true;
}

// The record's key names what it is about: without it the record is no record.
bool names(const engine::ValueMap& map, const char* key, const char* handler, const char* within) {
    // The empty default makes a missing key and an empty text fail alike.
    if (!try_get_string_value(map, key, "").empty()) return true;
    engine::Log::info("%s: malformed answer, \"%s\" names no \"%s\"", handler, within, key);
    return false;
}

}  // namespace

bool wellFormedMembership(const engine::ValueMap& answer, const char* handler) {
    if (!matches(answer, kAnswerShape, handler, nullptr)) return false;
    // Static, so that a reference bound to the fallback stays valid; the isValueMap tests come
    // before each use of it.
    static const engine::ValueMap kNone;
    // A value of another kind was already refused above, so a false result here means absent or
    // null, and both are allowed.
    if (isValueMap(answer, "alliance_info")) {
        const engine::ValueMap& alliance = try_get_value_map(answer, "alliance_info", kNone);
        // The shape is tested first, so "id" is known to be no container when names reads it as
        // text.
        if (!matches(alliance, kAllianceShape, handler, "alliance_info") ||
            !names(alliance, "id", handler, "alliance_info")) {
            return false;
        }
    }
    // The key required here is "alliance_id", not the member's "id": a membership with an empty
    // alliance is refused too.
    if (isValueMap(answer, "alliance_member_info")) {
        const engine::ValueMap& member = try_get_value_map(answer, "alliance_member_info", kNone);
        if (!matches(member, kMemberShape, handler, "alliance_member_info") ||
            !names(member, "alliance_id", handler, "alliance_member_info")) {
            return false;
        }
    }
    return true;
}

// Tests presence only. wellFormedMembership does the opposite, judging the kind but letting an
// absent key pass, so a handler that cannot do without a key calls both.
bool requireKey(const engine::ValueMap& answer, const char* key, const char* handler) {
    if (valuemap_contains_key(answer, key)) return true;
    engine::Log::info("%s: malformed answer, no \"%s\"", handler, key);
    return false;
}

// The two parts are independent: an answer with one of them stores just that one. Without a store
// nothing happens, and the caller is not told.
void storeMembership(const engine::ValueMap& answer) {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    if (data == nullptr) return;
    if (isValueMap(answer, "alliance_info")) data->addAlianceData(answer.at("alliance_info").asValueMap());
    if (isValueMap(answer, "alliance_member_info")) data->addMemberInfo(answer.at("alliance_member_info").asValueMap());
}

std::shared_ptr<AllianceData> ownAllianceRecord(AllianceDataManager& data, const engine::ValueMap& alliance) {
    std::shared_ptr<AllianceData> own = data.getAllianceData();
    // The map's id is not compared with the record's, so pass only maps about the player's own
    // alliance.
    if (own != nullptr && !own->getId().empty()) {
        own->fromValueMap(alliance);
        return own;
    }
    const std::string id = try_get_string_value(alliance, "id", "");
    if (id.empty()) return nullptr;
    data.addAlianceData(alliance);
    // Looked up by the id just stored, because the call without an id gave no usable record above.
    return data.getAllianceData(id);
}

// True means that the answer carried the key, not that it was stored: the result is the same when
// there is no store.
bool readCommentPage(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, "list")) return false;
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->getCommentPageData().fromValueMap(answer);
    return true;
}

void readGuidePage(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, "alliance_guide_list")) return;
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
        data->getAllianceGuidePageData().fromValueMap(answer);
    }
}

}  // namespace alliance_answer
