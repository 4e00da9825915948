#pragma once
// One gem of the table "gem": its kind, colour, texts and the effects it
// grants. The class holds the table in id order.
// The table load fills the table on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "base/Value.h"

// One effect a gem grants.
struct GemEffect {
    int effectId = 0;
    float value = 0.0f;
};

class GemConfig;
using GemConfigMap = std::map<int, std::shared_ptr<GemConfig>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class GemConfig final {
public:
    static constexpr const char* TABLE_NAME = "gem";

    GemConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual int getColor() const;
    virtual void setColor(int color);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    // The effects as the row writes them: "id;value" pieces joined by "|".
    virtual std::string getEffects() const;
    virtual void setEffects(std::string effects);

    // The effects parsed from the effects text, in text order.
    const std::vector<GemEffect>& getGemEffects() const;

    // Reads the fields, then parses the effects: a piece with fewer than two
    // numbers adds nothing, numbers after the second are ignored.
    void fromValueMap(RowView row);

    // Fills the table from "gem"; the first record of an id stays.
    static void loadGemConfig();
    // A pushed record: replaces any record of its id.
    static void addGemConfig(const engine::ValueMap& row);
    static const GemConfigMap& getGemConfigs();
    // Null when the table lacks the id.
    static std::shared_ptr<GemConfig> getGemConfig(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearGemConfigs();

    void parseEffects();

    int _id = 0;
    int _type = 0;
    int _color = 0;
    std::string _name;
    std::string _description;
    std::string _icon;
    std::string _effects;
    std::vector<GemEffect> _gemEffects;
};
