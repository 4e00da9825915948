#pragma once
// The presentation side of a row of the table "item": the texts, pictures and
// list settings the screens show for an item. The class holds the table in id
// order; the rule side of the same rows is ItemConfig.
// The table load fills the table on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class ItemDesc;
using ItemDescMap = std::map<int, std::shared_ptr<ItemDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class ItemDesc final {
public:
    static constexpr const char* TABLE_NAME = "item";
    // Sale level of an item whose row names none: never offered.
    static constexpr int DEFAULT_SALE_LEVEL = 9999999;

    // The item's group for the screens that pick items by purpose; the values
    // come from the table (speed-up, VIP, resource and casino groups).
    enum ViewType : int32_t {};

    ItemDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getIconNum() const;
    virtual void setIconNum(std::string iconNum);
    virtual std::string getIconBg() const;
    virtual void setIconBg(std::string iconBg);
    virtual std::string getTips() const;
    virtual void setTips(std::string tips);
    virtual int getTab() const;
    virtual void setTab(int tab);
    virtual int getUse() const;
    virtual void setUse(int use);
    virtual int getUseAll() const;
    virtual void setUseAll(int useAll);
    virtual int getOrderBag() const;
    virtual void setOrderBag(int orderBag);
    virtual int getSaleLevel() const;
    virtual void setSaleLevel(int saleLevel);
    virtual ViewType getViewType() const;
    virtual void setViewType(ViewType viewType);

    int getFirstTab() const;

    // Every attribute with its default ("lv_sale" 9999999, other numbers 0).
    void fromValueMap(RowView row);

    // Fills the table from "item"; the first record of an id stays.
    static void loadItemDesc();
    // A pushed row: replaces the whole record of its id.
    static void addItemDesc(const engine::ValueMap& row);
    static const ItemDescMap& getItemDescs();
    // Null when the table lacks the id.
    static std::shared_ptr<ItemDesc> getItemDesc(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearItemDescs();

    int _id = 0;
    std::string _name;
    std::string _description;
    std::string _icon;
    std::string _iconNum;
    std::string _iconBg;
    std::string _tips;
    int _tab = 0;
    int _use = 0;
    int _useAll = 0;
    int _orderBag = 0;
    int _saleLevel = DEFAULT_SALE_LEVEL;
    ViewType _viewType = ViewType(0);
};
