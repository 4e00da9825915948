#pragma once
// One kind of world tile of the table "tile": its type (0 and 2 resource
// fields, 1 a monster resource), texts, icons and the material ids that the
// popup of a monster resource shows. The class holds the table in id order;
// the registry has no lock: it is filled by the table load and pushed rows
// replace entries on the push's thread.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "base/Value.h"

class TileDesc;
using TileDescMap = std::map<int, std::shared_ptr<TileDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class TileDesc final {
public:
    static constexpr const char* TABLE_NAME = "tile";

    TileDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getIconMaterial() const;
    virtual void setIconMaterial(std::string iconMaterial);
    virtual const std::vector<int>& getMaterialIds() const;
    virtual void setMaterialIds(const std::vector<int>& materialIds);

    // Material ids are the "|"-pieces of "icon_material" (an empty text gives
    // the single id 0). Missing columns read as 0 or "".
    void fromValueMap(RowView row);

    // Adds every row of "tile"; the registry is not emptied and an id already
    // held keeps its description. A missing table changes nothing.
    static void loadTileDesc();
    // Null when the registry lacks the id.
    static std::shared_ptr<TileDesc> getTileDesc(int id);
    // A pushed row: replaces the description of its id.
    static void addTileDesc(const engine::ValueMap& row);

private:
    friend class ConfigManager;
    // Empties the registry: the engine's reset, through the table manager.
    static void clearTileDescs();

    int _id = 0;
    int _type = 0;
    std::string _name;
    std::string _icon;
    std::string _iconMaterial;
    std::vector<int> _materialIds;
};
