#pragma once
// Stand-in for the item configuration table: only what rewards read (para1, the equipment id of an equipment item; para2, its quality) and an add operation; the table load comes with the item tables.

#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class ItemConfig final {
public:
    ItemConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getPara1() const;
    virtual void setPara1(int para1);
    virtual int getPara2() const;
    virtual void setPara2(int para2);

    void fromValueMap(const engine::ValueMap& row);

    // Stores a record under its id, replacing any record of that id.
    static void addItemConfig(const engine::ValueMap& row);
    static std::shared_ptr<ItemConfig> getItemConfig(int id);
    static void clearItemConfigs();

private:
    int _id = 0;
    int _para1 = 0;
    int _para2 = 0;
};
