#pragma once
// One kind of alliance news of the table "alliancenews_des": how the entry's
// parameters and icon are treated, its row colour and its text key.
// Any thread: the table is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class AllianceNewsData;
class AllianceNewsDesc;
using AllianceNewsDescMap = std::map<int, std::shared_ptr<AllianceNewsDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class AllianceNewsDesc final {
public:
    static constexpr const char* TABLE_NAME = "alliancenews_des";

    AllianceNewsDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getColor() const;
    virtual void setColor(int color);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);

    void fromValueMap(RowView row);

    // The entry's parameters with equipment and language keys turned into texts.
    engine::ValueVector getLocalParams(const std::shared_ptr<AllianceNewsData>& news) const;
    // The language text of the description with the parameters filled in.
    std::string getDescription(const std::shared_ptr<AllianceNewsData>& news) const;
    // The entry's icon: a kingdom title or rank icon for some types, else this record's.
    std::string getIcon(const std::shared_ptr<AllianceNewsData>& news) const;

    // Fills the table from "alliancenews_des"; the first record of an id stays.
    static void loadAllianceNewsDesc();
    // A pushed record: replaces the record of its id.
    static void addAllianceNewsDesc(const engine::ValueMap& row);
    static const AllianceNewsDescMap& getAllianceNewsDescs();
    static std::shared_ptr<AllianceNewsDesc> getAllianceNewsDesc(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearAllianceNewsDescs();

    int _id = 0;
    int _type = 0;
    std::string _icon;
    int _color = 0;
    std::string _description;
};
