#pragma once
// What the troop validators share: the player's record, unit config and
// village of one arm id (a missing one logs an assertion and counts as
// locked, cap 0 or no stock), the resource test and the two affordable
// maximums. Read afresh on every call; GL thread; no lock of its own.

#include <memory>

class ArmConfig;
class Village;

namespace troop_check {

// The unit config of the arm id; null after an assertion line.
const ArmConfig* armConfig(int armId);
// The player's village; null after an assertion line.
std::shared_ptr<Village> village();
// Whether the player's soldier or trap record of the id is unlocked; a
// missing record logs an assertion and is locked.
bool soldierUnlocked(int soldierId);
bool trapUnlocked(int trapId);
// The caps; 0 without a unit config.
int soldierCap(const ArmConfig* config);
int trapCap(const ArmConfig* config);
// The first of wood, iron, food, gold and stone whose stock is below the
// unit cost times count: true when one is short.
bool resourcesShort(const ArmConfig* config, int count);
// The smallest floor(stock / unit cost) over the five resources whose unit
// cost is above 0; infinite when none costs anything, 0 without a config.
double affordableByResources(const ArmConfig* config);
// The village's diamonds; 0 without a village.
double diamonds();
// The diamond price of count units of the config; 0 without one.
double trainingPrice(const ArmConfig* config, int count);
// The largest n from the cap down to 1 whose price the balance pays; 0 when none.
int affordableByDiamonds(const ArmConfig* config, int cap);
// m when the cap is above it, else the cap; m is truncated.
int boundedBy(double affordable, int cap);

}  // namespace troop_check
