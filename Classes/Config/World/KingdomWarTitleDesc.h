#pragma once
// One kingdom title of the table "title_des" that can be granted to a player.
// The titles are held by WorldConfigManager.
// Any thread: a record is filled once before WorldConfigManager shares it, then only read.

#include "Constants/RowTable.h"
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class KingdomWarTitleDesc final {
public:
    static constexpr const char* TABLE_NAME = "title_des";

    KingdomWarTitleDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual int getOrder() const;
    virtual void setOrder(int order);

    // Missing columns read as 0 or "".
    void fromValueMap(RowView row);

private:
    int _id = 0;
    std::string _name;
    std::string _icon;
    std::string _description;
    int _order = 0;
};
