#pragma once
// What the equipment answers' handlers share: each key of an answer applied
// to its store when the answer holds it with its kind (a key of another kind
// counts as missing), the notifications on the engine's centre, and the info
// and sound event pair {"name", "data": the whole answer} queued for the GL
// thread's next drain of the UI queue.

#include <string>

#include "base/Value.h"

namespace equipment_answer {

// "general_equipment" (a map) to the player's hero.
bool hasHeroEquipment(const engine::ValueMap& answer);
void applyHeroEquipment(const engine::ValueMap& answer);
// "equipment_forge_queue" (a map) to the forge queue record.
bool hasForgeQueue(const engine::ValueMap& answer);
void applyForgeQueue(const engine::ValueMap& answer);
// "equipment", "material", "gem" (lists): each replaces the owned records.
void applyEquipment(const engine::ValueMap& answer);
void applyMaterial(const engine::ValueMap& answer);
void applyGem(const engine::ValueMap& answer);
// "equipment_bag_limit" (a number) and "equipment_cfg" (a list of recipe ids).
void applyBagLimit(const engine::ValueMap& answer);
void applyReleasedRecipes(const engine::ValueMap& answer);
// A forge finish that will not be answered gives the forge queue back.
void releasePendingForge();

void post(const std::string& name);
// With the answer itself as the object: observers copy what they keep.
void postAnswer(const std::string& name, const engine::ValueMap& answer);
// "ui_info_event", then "ui_sound_event".
void queueEventPair(const std::string& name, const engine::ValueMap& answer);

}  // namespace equipment_answer
