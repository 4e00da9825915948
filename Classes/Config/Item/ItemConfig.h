#pragma once
// The rule side of a row of the table "item": kind, parameters and prices. The
// class holds the table in id order and, while reading rows, files the
// general speed-up items and the resource packs into six price lists, from
// which it prices in diamonds what the player lacks: time, resources and the
// items a building level needs. Prices are doubles as computed; callers
// compare them unrounded and truncate them only for display.
// The table load fills the tables on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/ConfigController.h"
#include "base/Value.h"

class ArmConfig;
class BuildingConfig;
class ScienceConfig;
class ItemConfig;
using ItemConfigMap = std::map<int, std::shared_ptr<ItemConfig>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class ItemConfig final {
public:
    static constexpr const char* TABLE_NAME = "item";
    static constexpr int TYPE_SPEED_UP = 1;
    static constexpr int TYPE_RESOURCE = 2;
    static constexpr int TYPE_CHEST = 4;
    static constexpr int TYPE_CHEST_OTHER = 7;
    // Scope of a speed-up item that works on any queue.
    static constexpr int SPEED_UP_GENERAL = 1;
    static constexpr int RESOURCE_WOOD = 100;
    static constexpr int RESOURCE_IRON = 101;
    static constexpr int RESOURCE_FOOD = 102;
    static constexpr int RESOURCE_GOLD = 103;
    static constexpr int RESOURCE_STONE = 110;

    struct SpeedUpItem {
        int duration = 0;
        double price = 0.0;
    };
    struct ResourceItem {
        double amount = 0.0;
        double price = 0.0;
    };
    // Keyed by duration in seconds, respectively by pack amount.
    using SpeedUpItemMap = std::map<int, SpeedUpItem>;
    using ResourceItemMap = std::map<int, ResourceItem>;
    // A bundle offer: (count, price).
    using ItemsPrice = std::pair<int, int>;

    ItemConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual int getPara1() const;
    virtual void setPara1(int para1);
    virtual int getPara2() const;
    virtual void setPara2(int para2);
    virtual int getPara3() const;
    virtual void setPara3(int para3);
    virtual double getPrice() const;
    virtual void setPrice(double price);
    virtual std::string getPriceMore() const;
    virtual void setPriceMore(std::string priceMore);
    virtual double getPriceAlliance() const;
    virtual void setPriceAlliance(double priceAlliance);
    virtual int getNumAlliance() const;
    virtual void setNumAlliance(int numAlliance);
    virtual double getPriceGift() const;
    virtual void setPriceGift(double priceGift);
    virtual int getOnly() const;
    virtual void setOnly(int only);

    // The bundle offers of "price_more" ("count;price|..."), in text order.
    const std::vector<ItemsPrice>& getItemsPrices() const;
    // Kinds 4 and 7.
    bool isChest() const;

    // Reads every attribute with its default and enters the record into the
    // price lists it qualifies for. A "price_more" piece that is not a pair is
    // reported by the assertion line and skipped.
    void fromValueMap(RowView row);

    // Fills the table from "item"; the first record of an id stays.
    static void loadItemConfig();
    // A pushed row: replaces the record of its id (the price lists keep the
    // first item of a duration or amount).
    static void addItemConfig(const engine::ValueMap& row);
    static const ItemConfigMap& getItemConfigs();
    // Null when the table lacks the id.
    static std::shared_ptr<ItemConfig> getItemConfig(int id);

    static const SpeedUpItemMap& getSpeedUpItems();
    static const ResourceItemMap& getWoodItems();
    static const ResourceItemMap& getIronItems();
    static const ResourceItemMap& getFoodItems();
    static const ResourceItemMap& getGoldItems();
    static const ResourceItemMap& getStoneItems();

    // Whole longest items, then the shortest item longer than the rest. 0 for
    // no time (zero, negative or not a number) and for an empty list.
    static double diamondsForSpeedUp(double seconds);
    // The same rule on the amount truncated toward zero.
    static double diamondsForResource(const ResourceItemMap& list, double amount);
    static double diamondsForWood(double amount);
    static double diamondsForIron(double amount);
    static double diamondsForFood(double amount);
    static double diamondsForGold(double amount);
    static double diamondsForStone(double amount);
    // What the village lacks of each resource (its stocks floored) plus the time.
    static double diamondsForResourceAndTime(double wood, double iron, double food, double gold, double stone,
                                             double seconds);
    // A level that finishes within the player's free time costs its resources
    // and 1; missing pre-items are added at their item price.
    static double diamondsForResourceAndTime(const BuildingConfig& config);
    static double diamondsForResourceAndTime(const ScienceConfig& config);
    static double diamondsForGoldAndTime(double gold, double seconds);
    // Units (soldiers or traps) at their per-unit costs and training time.
    static double diamondsForTraining(const ArmConfig& config, int count);
    // True when the player holds every item the building level needs, or the
    // level or its conditions are absent.
    static bool isPreItemsValid(int type, int level);

private:
    friend class ConfigManager;
    // Empties the table and the six price lists: the engine's reset, through the table manager.
    static void clearItemConfigs();

    void parseItemsPrices();
    void enterPriceLists() const;

    int _id = 0;
    int _type = 0;
    int _para1 = 0;
    int _para2 = 0;
    int _para3 = 0;
    double _price = 0.0;
    std::string _priceMore;
    double _priceAlliance = 0.0;
    int _numAlliance = 0;
    double _priceGift = 0.0;
    int _only = 0;
    std::vector<ItemsPrice> _itemsPrices;
};
