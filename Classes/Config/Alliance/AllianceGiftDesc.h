#pragma once
// One kind of alliance gift of the table "alliancegift": its name key, icon,
// gift type and experience. The class holds the table in id order.
// The table load fills the table on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class AllianceGiftDesc;
using AllianceGiftDescMap = std::map<int, std::shared_ptr<AllianceGiftDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class AllianceGiftDesc final {
public:
    static constexpr const char* TABLE_NAME = "alliancegift";

    AllianceGiftDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getType() const;
    virtual void setType(int type);
    virtual int getExp() const;
    virtual void setExp(int exp);

    void fromValueMap(RowView row);

    // Fills the table from "alliancegift"; the first record of an id stays.
    static void loadAllianceGiftDesc();
    // A pushed record: replaces the record of its id.
    static void addAllianceGiftDesc(const engine::ValueMap& row);
    static const AllianceGiftDescMap& getAllianceGiftDescs();
    static std::shared_ptr<AllianceGiftDesc> getAllianceGiftDesc(int id);
    // The lowest-id record of that gift type, or null.
    static std::shared_ptr<AllianceGiftDesc> getAllianceGiftDescByType(int type);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearAllianceGiftDescs();

    int _id = 0;
    std::string _name;
    std::string _icon;
    int _type = 0;
    int _exp = 0;
};
