#pragma once
// Stand-in for the gem table: name key, icon and colour grade, and an add operation; the table load comes with the item tables.

#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class GemConfig final {
public:
    GemConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getColor() const;
    virtual void setColor(int color);

    void fromValueMap(const engine::ValueMap& row);

    // Stores a record under its id, replacing any record of that id.
    static void addGemConfig(const engine::ValueMap& row);
    static std::shared_ptr<GemConfig> getGemConfig(int id);
    static void clearGemConfigs();

private:
    int _id = 0;
    std::string _name;
    std::string _icon;
    int _color = 0;
};
