#pragma once
// Whether a soldier or trap kind may be trained, as the battle controller
// answers it: the record's unlock flag is above 0 and the unit's building and
// research requirements ("id;level") are met; a unit without a rule or with a
// requirement of another form is not. The research levels are the player's.
// GL thread.

class ArmConfig;
class BarrackData;
class TrapData;

namespace troop_unlock {

// Met when the unit needs no building or the city has one of the type at the
// level; requiredLevel gets the level named (0 when none).
bool isTrainingBuildingOK(int unitId, int* requiredLevel);
// Met when the unit needs no research or it is at the level; researchId gets
// the research named (0 when none).
bool isTrainingResearchOK(int unitId, int* researchId);
bool isSoldierUnlock(const BarrackData* record);
bool isTrapUnlock(const TrapData* record);
// The city's stock pays for one unit at the unit's price (false without
// either), tested wood, food, iron, gold, stone.
bool canPayOne(const ArmConfig* config);
// The troop lists' order key of a unit id: (id mod 10) * 10000 + id div 10.
int listKey(int unitId);

}  // namespace troop_unlock
