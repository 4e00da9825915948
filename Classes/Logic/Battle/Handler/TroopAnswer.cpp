/*
 * Checks answers for the troop handlers and carries the store step that the two healing orders
 * share. Handlers that use wellFormed call it before they write to GameUser, so a refused answer
 * leaves the player state alone. storeHealing joins that check to the stores and notices, and its
 * result tells the caller whether to go on with its own event. checkGranted compares counts and
 * changes no stored state.
 */
#include "Logic/Battle/Handler/TroopAnswer.h"

#include "Constants/RecordId.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "base/Log.h"

namespace troop_answer {

// Stops at the first fault and logs it. A key the answer lacks passes, so callers test for the
// keys they need. Elements of a list are not looked at; a handler that stores a list checks them
// itself.
bool wellFormed(const engine::ValueMap& answer, const char* handler, std::initializer_list<const char*> maps,
                std::initializer_list<const char*> lists) {
    for (const char* key : maps) {
        if (valuemap_contains_key(answer, key) && !isValueMap(answer, key)) {
            engine::Log::info("%s: malformed answer, \"%s\" is not a map", handler, key);
            return false;
        }
        // A record's id keys a store: anything but a whole number is no record.
        if (valuemap_contains_key(answer, key)) {
            static const engine::ValueMap kNone;
            const engine::ValueMap& record = try_get_value_map(answer, key, kNone);
            for (const char* id : {"id", "queue_id"}) {
                if (valuemap_contains_key(record, id) && !isWholeNumber(record, id)) {
                    engine::Log::info("%s: malformed answer, the \"%s\" of \"%s\" is no whole number", handler, id,
                                      key);
                    return false;
                }
            }
            // A queue's times decide when it ends: a time that is no number ends nothing.
            for (const char* time : {"starttime", "endtime"}) {
                if (isNonFiniteNumber(record, time)) {
                    engine::Log::info("%s: malformed answer, the \"%s\" of \"%s\" is no finite number", handler,
                                      time, key);
                    return false;
                }
            }
        }
    }
    for (const char* key : lists) {
        if (valuemap_contains_key(answer, key) && !isValueVector(answer, key)) {
            engine::Log::info("%s: malformed answer, \"%s\" is not a list", handler, key);
            return false;
        }
    }
    return true;
}

// Posts the notice for a partial grant: 100 requested and 60 granted raises it, while 100 or 0
// granted does not. A missing count, or one that is a list or map, ends the comparison silently.
void checkGranted(const engine::ValueMap& counts, const char* requestedKey, const char* grantedKey,
                  const char* notice, const engine::ValueMap& object) {
    if (!valuemap_contains_key(counts, requestedKey) || !valuemap_contains_key(counts, grantedKey)) return;
    if (!isBaseType(counts, requestedKey) || !isBaseType(counts, grantedKey)) return;
    const int requested = try_get_int_value(counts, requestedKey, 0);
    const int granted = try_get_int_value(counts, grantedKey, 0);
    if (granted > 0 && granted < requested) post(notice, object);
}

// True means both records were stored and announced. False can still leave a new queue in
// GameUser, when the answer has no hospital.
bool storeHealing(const engine::ValueMap& answer, const char* handler) {
    if (!valuemap_contains_key(answer, "queue")) return false;
    if (!wellFormed(answer, handler, {"queue", "hospital"})) return false;
    GameUser* user = GameUser::getInstance();
    user->addHospitalQueue(mapAt(answer, "queue"));
    if (!valuemap_contains_key(answer, "hospital")) return false;
    user->addHospitalData(mapAt(answer, "hospital"));
    post(UI_RECOVER_QUEUES_UPDATED);
    post(UI_HOSPITAL_DATA_UPDATED);
    return true;
}

}  // namespace troop_answer
