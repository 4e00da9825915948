#pragma once
// One VIP level, a row of the table "vip_des": the points it needs, its icon,
// its description and the privilege lines parsed from it. The class holds all
// levels in a registry ordered by level (not by id). The table load fills it;
// a server push replaces single levels. No lock.
// The table load fills the registry on its thread; pushes then replace levels on the GL thread.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/Vip/VipPrivilegeDescription.h"
#include "base/Value.h"

class VipDesc;
using VipDescMap = std::map<int, std::shared_ptr<VipDesc>>;

// Final: held through shared pointers of its own type, so no virtual destructor is needed.
class VipDesc final {
public:
    static constexpr const char* TABLE_NAME = "vip_des";

    VipDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getPoint() const;
    virtual void setPoint(int point);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getDescription() const;
    // Leaves the privilege lines as they are.
    virtual void setDescription(std::string description);
    virtual const std::vector<VipPrivilegeDescription>& getPrivilegeDescriptions() const;

    // Every field from its key (0 or "" when missing), then the privilege lines
    // from the description: segments at "|", each "key;value;highlight" (more
    // parts ignored, fewer skip the segment); a number part that is no number
    // reads as its leading number, 0 when it has none.
    void fromValueMap(RowView row);

    // Adds every row of "vip_des"; a level already held keeps its description.
    static void loadVipDesc();
    // A pushed row: replaces the description of its level.
    static void addVipDesc(const engine::ValueMap& row);
    // Null when the registry has no such level.
    static std::shared_ptr<VipDesc> getVipDesc(int level);
    static const VipDescMap& getVipDescs();
    // The number of levels held; the highest VIP level.
    static int getCount();

private:
    friend class ConfigManager;
    // Empties the registry: the engine's reset, through the table manager.
    static void clearVipDescs();

    static void loadVipDescFromTable(const ConfigController::ConfigData& table);
    void parsePrivilegeDescriptions();

    int _id = -1;
    int _level = 0;
    int _point = 0;
    std::string _icon;
    std::string _description;
    std::vector<VipPrivilegeDescription> _privilegeDescriptions;
};
