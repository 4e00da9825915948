#pragma once
// Stand-in for the item description table: only what rewards read (name key and icon) and an add operation; the table load comes with the item tables.

#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class ItemDesc final {
public:
    ItemDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);

    void fromValueMap(const engine::ValueMap& row);

    // Stores a record under its id, replacing any record of that id.
    static void addItemDesc(const engine::ValueMap& row);
    static std::shared_ptr<ItemDesc> getItemDesc(int id);
    static void clearItemDescs();

private:
    int _id = 0;
    std::string _name;
    std::string _icon;
};
