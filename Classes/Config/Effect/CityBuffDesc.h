#pragma once
// One city buff of the table "citybuff_des": its texts and icons, the items that
// grant it and the statuses it consists of. The class holds the table in id order.
// Any thread: the table is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "base/Value.h"

class CityBuffDesc;
using CityBuffDescMap = std::map<int, std::shared_ptr<CityBuffDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class CityBuffDesc final {
public:
    static constexpr const char* TABLE_NAME = "citybuff_des";

    CityBuffDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(const std::string& name);
    virtual std::string getDescription() const;
    virtual void setDescription(const std::string& description);
    virtual std::string getIcon() const;
    virtual void setIcon(const std::string& icon);
    virtual std::string getIconMain() const;
    virtual void setIconMain(const std::string& iconMain);
    virtual std::string getContent() const;
    virtual void setContent(const std::string& content);
    virtual const std::vector<int>& getItemIds() const;
    virtual void setItemIds(const std::vector<int>& itemIds);
    virtual std::string getStatus() const;
    virtual void setStatus(const std::string& status);
    // A running city buff whose type is one of these belongs to this buff.
    virtual const std::vector<int>& getStatusIds() const;
    virtual void setStatusIds(const std::vector<int>& statusIds);
    virtual std::string getTips() const;
    virtual void setTips(const std::string& tips);
    virtual int getOrder() const;
    virtual void setOrder(int order);
    virtual int getAllianceShop() const;
    virtual void setAllianceShop(int allianceShop);
    virtual int getShow() const;
    virtual void setShow(int show);
    virtual int getTitle() const;
    virtual void setTitle(int title);

    // Item and status ids are the "|"-pieces of "content" and "status"; an empty
    // text gives the single id 0.
    void fromValueMap(RowView row);

    // Fills the table from "citybuff_des"; the first record of an id stays.
    static void loadCityBuffDesc();
    // A pushed record; a record already held under its id stays.
    static void addCityBuffDesc(const engine::ValueMap& row);
    static const CityBuffDescMap& getCityBuffDescs();
    // Null when the table lacks the id.
    static std::shared_ptr<CityBuffDesc> getCityBuffDesc(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearCityBuffDescs();

    int _id = 0;
    std::string _name;
    std::string _description;
    std::string _icon;
    std::string _iconMain;
    std::string _content;
    std::vector<int> _itemIds;
    std::string _status;
    std::vector<int> _statusIds;
    std::string _tips;
    int _order = 0;
    int _allianceShop = 0;
    int _show = 0;
    int _title = 0;
};
