#pragma once
// What the building answers' handlers share: posting on the engine's centre
// (with a copy of the answer as object, or none) and queueing an info and
// sound event pair {"name", "data"} for the GL thread's next drain of the UI
// queue.

#include <string>

#include "base/Value.h"

namespace building_answer {

void post(const std::string& name);
void post(const std::string& name, const engine::ValueMap& answer);
// "ui_info_event", then "ui_sound_event" unless withSound is false.
void queueEvents(const std::string& name, const engine::Value& data, bool withSound = true);
// "ui_info_event" with {name, infoData}, then "ui_sound_event" with {name, soundData}.
void queueEvents(const std::string& name, const engine::Value& infoData, const engine::Value& soundData);
// The map under the key; an empty map when it is no map.
const engine::ValueMap& mapAt(const engine::ValueMap& answer, const char* key);
// False, with the line "<handler>: malformed answer, ..." logged, when the
// answer's "building" or "queue" is there but no map, or a map whose "id" is
// no whole number, when its "building" is one the city cannot hold
// (BuildingDataManager::refusalOf) or a time of its "queue" is no finite
// number: such an answer is dropped whole.
bool wellFormed(const engine::ValueMap& answer, const char* handler);
// False, with one such line, when the answer's "building" names no building
// the city holds: an answer about a standing building never makes one.
bool namesStoredBuilding(const engine::ValueMap& answer, const char* handler);
// Stores the answer's "building" and "queue" maps, each when present.
void storeBuilding(const engine::ValueMap& answer);
void storeQueue(const engine::ValueMap& answer);

}  // namespace building_answer
