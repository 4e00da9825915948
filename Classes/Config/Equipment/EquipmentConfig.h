#pragma once
// Stand-in for the equipment configuration table: only the name key that rewards and alliance news read, and an add operation; the table load comes with the item tables.

#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class EquipmentConfig final {
public:
    EquipmentConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);

    void fromValueMap(const engine::ValueMap& row);

    // Stores a record under its id, replacing any record of that id.
    static void addEquipmentConfig(const engine::ValueMap& row);
    static std::shared_ptr<EquipmentConfig> getEquipmentConfig(int id);
    static void clearEquipmentConfigs();

private:
    int _id = 0;
    std::string _name;
};
