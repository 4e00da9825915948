#pragma once
// One row of the table "arms_des": how one troop or trap kind is shown (name
// key, icon, four ratings, the kinds it is strong and weak against, type
// name), keyed by the id of the kind's row in "arms". Records are read row by
// row on first lookup and kept by the table registry (ConfigManager::getArmDesc).
// GL thread only: records are read on lookup; no lock.

#include "Constants/RowTable.h"
#include <string>
#include <unordered_map>

#include "Config/ConfigController.h"
#include "base/Value.h"

class ArmDesc;
using ArmDescMap = std::unordered_map<int, ArmDesc*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class ArmDesc final {
public:
    static constexpr const char* TABLE_NAME = "arms_des";

    ArmDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getAttackUp() const;
    virtual void setAttackUp(int attackUp);
    virtual int getDefenseUp() const;
    virtual void setDefenseUp(int defenseUp);
    virtual int getHealthUp() const;
    virtual void setHealthUp(int healthUp);
    virtual int getSpeedUp() const;
    virtual void setSpeedUp(int speedUp);
    // Language keys separated by "|".
    virtual std::string getStrong() const;
    virtual void setStrong(std::string strong);
    virtual std::string getWeak() const;
    virtual void setWeak(std::string weak);
    virtual std::string getTypeName() const;
    virtual void setTypeName(std::string typeName);

    // Every attribute with its default; "name_type" gives the type name.
    void fromValueMap(RowView row);

    // The texts of the strong (weak) keys joined by ", "; empty for no keys.
    std::string getStrongDesc() const;
    std::string getWeakDesc() const;

    // Reads every row of "arms_des" into the cache; the first record of an id
    // stays. Nothing in play calls these: the registry reads row by row.
    static void loadArmDesc(ArmDescMap* cache);

private:
    static void loadArmDescFromTable(ArmDescMap* cache, const ConfigController::ConfigData& table);
    int _id = 0;
    std::string _name;
    std::string _icon;
    int _attackUp = 0;
    int _defenseUp = 0;
    int _healthUp = 0;
    int _speedUp = 0;
    std::string _strong;
    std::string _weak;
    std::string _typeName;
};
