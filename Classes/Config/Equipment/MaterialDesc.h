#pragma once
// One forge material of the table "material": its kind, colour and texts. One
// kind comes in several colours, each colour its own material id. The class
// holds the table in id order.
// The table load fills the table on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class MaterialDesc;
using MaterialDescMap = std::map<int, std::shared_ptr<MaterialDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class MaterialDesc final {
public:
    static constexpr const char* TABLE_NAME = "material";

    MaterialDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    // The kind that forge recipes name.
    virtual int getType() const;
    virtual void setType(int type);
    // Quality 0 to 5, the numbers of the forge qualities.
    virtual int getColor() const;
    virtual void setColor(int color);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);

    void fromValueMap(RowView row);

    // Fills the table from "material"; the first record of an id stays.
    static void loadMaterialDesc();
    // A pushed record: replaces any record of its id.
    static void addMaterialDesc(const engine::ValueMap& row);
    static const MaterialDescMap& getMaterialDescs();
    // Null when the table lacks the id.
    static std::shared_ptr<MaterialDesc> getMaterialDesc(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearMaterialDescs();

    int _id = 0;
    int _type = 0;
    int _color = 0;
    std::string _name;
    std::string _description;
    std::string _icon;
};
