#pragma once
// The troop questions several screens share: how many troops, traps and
// wounded the player has, what the army eats and carries, how large a march
// may be and how many are under way, and whether a kind of soldier or trap
// may be trained (its building and research prerequisites). It reads the
// player's state and the rule tables fresh on every call and changes nothing.
//
// Prerequisites of a rule are "" (none) or "id;level": a building type and
// level (need_building), a technology and level (need_science). Any other
// text, and a kind without a rule, fails its check (logged).
//
// GL thread. Use: BattleController::getInstance()->getAllLoad()

#include <cstdint>
#include <string>

class BarrackData;
class TrapData;

class BattleController {
public:
    // The process-wide instance, made once; null only when it could not be allocated.
    static BattleController* getInstance();
    BattleController(const BattleController&) = delete;
    BattleController& operator=(const BattleController&) = delete;

    // Soldiers idle in the city plus those away in marches, all kinds.
    int getAllCount() const;
    // Soldiers idle in the city.
    int getAvailableCount() const;
    // The city's food upkeep after effects, floored; 0 without a city record.
    int getAllUpkeepWithEffects() const;
    // Load of every soldier, idle and away, by its kind's rule; a kind
    // without a rule adds nothing (an assertion line names getAllLoad).
    int getAllLoad() const;
    // The troop capacity of one march.
    int getMarchingMax() const;
    // Marches under way whose identity is not 2.
    int getMarchingQueueCount() const;
    int getTrapAllCount() const;
    // The largest trap capacity among the player's walls.
    int getTrapMax() const;
    int getReinforceCount() const { return 0; }
    // Wounded soldiers waiting in the hospital.
    int getInjuredCount() const;

    // Unlocked (flag above 0) and both prerequisites met.
    bool isSoldierUnlock(const BarrackData& record) const;
    bool isTrapUnlock(const TrapData& record) const;
    // The building prerequisite: met with none or when the player's
    // highest building of the type is at the level; requiredLevel gets the
    // level named (left as it was with none).
    bool isSoldierTrainingBuildingOK(const BarrackData& record, int& requiredLevel) const;
    bool isTrapTrainingBuildingOK(const TrapData& record, int& requiredLevel) const;
    // The research prerequisite: met with none or when the technology is
    // researched to the level; techId gets the technology named.
    bool isSoldierTrainingResearchOK(const BarrackData& record, int& techId) const;
    bool isTrapTrainingResearchOK(const TrapData& record, int& techId) const;

    // The same checks by soldier or trap id, against the player's research.
    bool isTrainingBuildingOK(int unitId, int& requiredLevel) const;
    bool isTrainingResearchOK(int unitId, int& techId) const;

private:
    BattleController() = default;
};
