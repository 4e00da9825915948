#pragma once
// What the troop answers' handlers share: posting on the engine's centre
// (with a map as object, or none), queueing an info and sound event pair
// {"name", "data"} for a later drain of the UI queue, and the shape check
// that drops a malformed answer before anything is stored, and the store of
// a healing answer. GL thread.

#include <initializer_list>
#include <string>

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "base/Value.h"

namespace troop_answer {

// Posting, the info and sound event pair and mapAt are the building answers'.
using building_answer::mapAt;
using building_answer::post;
using building_answer::queueEvents;
// True when every present key of maps holds a value map and every present
// key of lists a list; otherwise logs "<handler>: malformed answer, \"<key>\"
// is not a map" (or "a list") and is false, so the answer is dropped whole;
// so is a map whose "id" or "queue_id" is no whole number, or whose "starttime"
// or "endtime" is no finite number.
bool wellFormed(const engine::ValueMap& answer, const char* handler, std::initializer_list<const char*> maps,
                std::initializer_list<const char*> lists = {});
// The requested and granted counts of the keys when both are present and
// plain values; the check posts the notice with the object when
// 0 < granted < requested.
void checkGranted(const engine::ValueMap& counts, const char* requestedKey, const char* grantedKey,
                  const char* notice, const engine::ValueMap& object);
// A healing answer (plain or instant): stores its "queue", then its
// "hospital", and announces both. False, with nothing announced, when the
// queue is missing or the answer is malformed (nothing stored), or when the
// hospital is missing (the queue stays stored).
bool storeHealing(const engine::ValueMap& answer, const char* handler);

}  // namespace troop_answer
