/*
 * Prices in diamonds what a player lacks for a job, from lists built while item rows are read.
 * Reading a row stores its fields, splits its bundle offers and files a qualifying item by
 * duration or amount. The combined pricing calls reduce the needs by the village's stocks, cover
 * each shortfall from the matching list and add up the results. The lists are process-wide and
 * separate from the table, so both must be emptied together.
 */
#include "Config/Item/ItemConfig.h"

#include <cmath>

#include "Config/Arm/ArmConfig.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Config/Science/ScienceConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "base/Log.h"

namespace {
ItemConfigMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const configs = new ItemConfigMap();
    return *configs;
}

// Sorted by key, like the five resource lists: pricing takes the last entry as the largest item
// and walks forward to the smallest that suffices. An unordered map would break both steps.
ItemConfig::SpeedUpItemMap& speedUpItems() {
    static auto* const items = new ItemConfig::SpeedUpItemMap();
    return *items;
}

ItemConfig::ResourceItemMap& woodItems() {
    static auto* const items = new ItemConfig::ResourceItemMap();
    return *items;
}

ItemConfig::ResourceItemMap& ironItems() {
    static auto* const items = new ItemConfig::ResourceItemMap();
    return *items;
}

ItemConfig::ResourceItemMap& foodItems() {
    static auto* const items = new ItemConfig::ResourceItemMap();
    return *items;
}

ItemConfig::ResourceItemMap& goldItems() {
    static auto* const items = new ItemConfig::ResourceItemMap();
    return *items;
}

ItemConfig::ResourceItemMap& stoneItems() {
    static auto* const items = new ItemConfig::ResourceItemMap();
    return *items;
}

// What is missing of a resource: nothing when the floored stock covers the need.
double shortfall(double needed, double stock) {
    // The stock is floored first, so a fraction does not count: a need of 100 against 99.7 in
    // stock leaves 1 missing, not 0.3.
    const double held = std::floor(stock);
    return held >= needed ? 0.0 : needed - held;
}

// Counts stay doubles: a whole-item count of a huge input does not fit an int.
double diamondsForSpeedUpList(const ItemConfig::SpeedUpItemMap& list, double seconds) {
    // Written as a negated test so that NaN, which fails every ordered comparison, also ends here;
    // seconds <= 0.0 would let it through.
    if (list.empty() || !(seconds > 0.0)) return 0.0;
    double remaining = seconds;
    double result = 0.0;
    const ItemConfig::SpeedUpItem& longest = list.rbegin()->second;
    const double duration = longest.duration;
    if (duration <= remaining) {
        // With items of 60 s at price 2 and 300 s at price 8, a time of 400 s takes one long item
        // (8) and leaves 100 s, for which the loop below picks the 300 s item again: 16 in all.
        const double n = std::floor(remaining / duration);
        result += n * longest.price;
        remaining -= n * duration;
    }
    // The rest is now below the longest duration, so the ascending walk finds an item. The test is
    // strict: a rest equal to a duration goes to the next longer item.
    if (remaining > 0.0) {
        for (const auto& entry : list) {
            if (entry.second.duration > remaining) {
                result += entry.second.price;
                break;
            }
        }
    }
    return result;
}
}  // namespace

int ItemConfig::getId() const { return _id; }
void ItemConfig::setId(int id) { _id = id; }
int ItemConfig::getType() const { return _type; }
void ItemConfig::setType(int type) { _type = type; }
int ItemConfig::getPara1() const { return _para1; }
void ItemConfig::setPara1(int para1) { _para1 = para1; }
int ItemConfig::getPara2() const { return _para2; }
void ItemConfig::setPara2(int para2) { _para2 = para2; }
int ItemConfig::getPara3() const { return _para3; }
void ItemConfig::setPara3(int para3) { _para3 = para3; }
double ItemConfig::getPrice() const { return _price; }
void ItemConfig::setPrice(double price) { _price = price; }
std::string ItemConfig::getPriceMore() const { return _priceMore; }
void ItemConfig::setPriceMore(std::string priceMore) { _priceMore = std::move(priceMore); }
double ItemConfig::getPriceAlliance() const { return _priceAlliance; }
void ItemConfig::setPriceAlliance(double priceAlliance) { _priceAlliance = priceAlliance; }
int ItemConfig::getNumAlliance() const { return _numAlliance; }
void ItemConfig::setNumAlliance(int numAlliance) { _numAlliance = numAlliance; }
double ItemConfig::getPriceGift() const { return _priceGift; }
void ItemConfig::setPriceGift(double priceGift) { _priceGift = priceGift; }
int ItemConfig::getOnly() const { return _only; }
void ItemConfig::setOnly(int only) { _only = only; }

const std::vector<ItemConfig::ItemsPrice>& ItemConfig::getItemsPrices() const { return _itemsPrices; }

bool ItemConfig::isChest() const { return _type == TYPE_CHEST || _type == TYPE_CHEST_OTHER; }

void ItemConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setPara1(try_get_int_value(row, "para1", 0));
    setPara2(try_get_int_value(row, "para2", 0));
    setPara3(try_get_int_value(row, "para3", 0));
    setPrice(try_get_double_value(row, "price", 0.0));
    setPriceMore(try_get_string_value(row, "price_more", ""));
    setPriceAlliance(try_get_double_value(row, "price_alliance", 0.0));
    setNumAlliance(try_get_int_value(row, "num_alliance", 0));
    setPriceGift(try_get_double_value(row, "price_gift", 0.0));
    setOnly(try_get_int_value(row, "only", 0));
    // These two steps read the fields set above, so they come after the last setter: the offers
    // from _priceMore, the lists from type, parameters and price. Calling a setter later updates
    // neither.
    parseItemsPrices();
    enterPriceLists();
}

void ItemConfig::parseItemsPrices() {
    // Emptied first, so reading another row into the same record does not append to the old
    // offers.
    game::map::clear(_itemsPrices);
    if (_priceMore.empty()) return;
    for (const std::string& piece : string_split(_priceMore, "|")) {
        // The text "10;90|50;400" gives the offers (10, 90) and (50, 400); a piece such as
        // "10;90;1" has three parts and is dropped while the others stay.
        const std::vector<int> parts = getIntVectorFromString(piece, ";");
        if (parts.size() != 2) {
            // Not a (count, price) pair: reported and left out of the offers.
            ENGINE_ASSERT_LOG();
            continue;
        }
        _itemsPrices.emplace_back(parts[0], parts[1]);
    }
}

void ItemConfig::enterPriceLists() const {
    // The first item of a duration or amount stays; the lists only grow.
    if (_type == TYPE_SPEED_UP && _para1 == SPEED_UP_GENERAL) {
        // A duration above zero is what diamondsForSpeedUpList relies on when it divides, and an
        // item without a price would make time free.
        if (_para3 > 0 && _price > 0.0) speedUpItems().emplace(_para3, SpeedUpItem{_para3, _price});
    }
    // General speed-up items reach this line too and leave here, as their type is not the resource
    // type. Packs need an amount above zero because diamondsForResource divides by it.
    if (_type != TYPE_RESOURCE || _para2 <= 0 || !(_price > 0.0)) return;
    ResourceItemMap* list = nullptr;
    switch (_para1) {
        case RESOURCE_WOOD: list = &woodItems(); break;
        case RESOURCE_IRON: list = &ironItems(); break;
        case RESOURCE_FOOD: list = &foodItems(); break;
        case RESOURCE_GOLD: list = &goldItems(); break;
        case RESOURCE_STONE: list = &stoneItems(); break;
        // An unknown resource code leaves here, so list is never null at the emplace below.
        default: return;
    }
    list->emplace(_para2, ResourceItem{static_cast<double>(_para2), _price});
}

void ItemConfig::loadItemConfig() { game::config::loadRecords<ItemConfig>(table(), TABLE_NAME); }

void ItemConfig::addItemConfig(const engine::ValueMap& row) { game::config::addRecord<ItemConfig>(table(), row); }

// Hands out the live table, not a copy: a pushed row or a reset changes it under a caller that is
// still iterating.
const ItemConfigMap& ItemConfig::getItemConfigs() { return table(); }

std::shared_ptr<ItemConfig> ItemConfig::getItemConfig(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

const ItemConfig::SpeedUpItemMap& ItemConfig::getSpeedUpItems() { return speedUpItems(); }
const ItemConfig::ResourceItemMap& ItemConfig::getWoodItems() { return woodItems(); }
const ItemConfig::ResourceItemMap& ItemConfig::getIronItems() { return ironItems(); }
const ItemConfig::ResourceItemMap& ItemConfig::getFoodItems() { return foodItems(); }
const ItemConfig::ResourceItemMap& ItemConfig::getGoldItems() { return goldItems(); }
const ItemConfig::ResourceItemMap& ItemConfig::getStoneItems() { return stoneItems(); }

double ItemConfig::diamondsForSpeedUp(double seconds) { return diamondsForSpeedUpList(speedUpItems(), seconds); }

// With packs of 1000 at price 5 and 10000 at price 40, an amount of 12500.9 becomes 12500. One
// large pack (40) leaves 2500, and the first pack above that is the large one again, so the result
// is 80.
double ItemConfig::diamondsForResource(const ResourceItemMap& list, double amount) {
    if (list.empty()) return 0.0;
    // Truncated as a double: an amount beyond the int range stays exact enough.
    double remaining = std::trunc(amount);
    if (!(remaining > 0.0)) return 0.0;
    double result = 0.0;
    const ResourceItem& largest = list.rbegin()->second;
    if (remaining >= largest.amount) {
        const double n = std::floor(remaining / largest.amount);
        result += n * largest.price;
        remaining = std::trunc(remaining - n * largest.amount);
    }
    // An exact multiple of the largest pack leaves 0 and buys nothing more.
    if (remaining > 0.0) {
        for (const auto& entry : list) {
            if (entry.second.amount > remaining) {
                result += entry.second.price;
                break;
            }
        }
    }
    return result;
}

double ItemConfig::diamondsForWood(double amount) { return diamondsForResource(woodItems(), amount); }
double ItemConfig::diamondsForIron(double amount) { return diamondsForResource(ironItems(), amount); }
double ItemConfig::diamondsForFood(double amount) { return diamondsForResource(foodItems(), amount); }
double ItemConfig::diamondsForGold(double amount) { return diamondsForResource(goldItems(), amount); }
double ItemConfig::diamondsForStone(double amount) { return diamondsForResource(stoneItems(), amount); }

double ItemConfig::diamondsForResourceAndTime(double wood, double iron, double food, double gold, double stone,
                                              double seconds) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user ? user->getVillage() : nullptr;
    // Reads one stock through a member-function pointer. Without a user or village each stock
    // counts as 0, so the full need is priced.
    const auto stock = [&village](double (Village::*amount)() const) {
        return village ? ((*village).*amount)() : 0.0;
    };
    double price = 0.0;
    price += diamondsForWood(shortfall(wood, stock(&Village::getWood)));
    price += diamondsForIron(shortfall(iron, stock(&Village::getIron)));
    price += diamondsForFood(shortfall(food, stock(&Village::getFood)));
    price += diamondsForGold(shortfall(gold, stock(&Village::getGold)));
    price += diamondsForStone(shortfall(stone, stock(&Village::getStone)));
    price += diamondsForSpeedUp(seconds);
    return price;
}

double ItemConfig::diamondsForResourceAndTime(const BuildingConfig& config) {
    const double wood = config.getWood();
    const double iron = config.getIron();
    const double food = config.getFood();
    const double gold = config.getGold();
    const double stone = config.getStone();
    const double time = config.getActualTime();
    GameUser* user = GameUser::getInstance();
    // Without a user there is no free time and no item stock to compare with, so the pre-items
    // stay out of this price.
    if (!user) return diamondsForResourceAndTime(wood, iron, food, gold, stone, time);
    double price = 0.0;
    // The bound is inclusive: with 300 s free, a 300 s level costs its missing resources plus 1,
    // while a 301 s level is priced for all 301 s and not just for the excess.
    if (time <= user->getFreeTime()) {
        price = diamondsForResourceAndTime(wood, iron, food, gold, stone, 0.0) + 1.0;
    } else {
        price = diamondsForResourceAndTime(wood, iron, food, gold, stone, time);
    }
    for (const BuildingConfig::PreItem& condition : config.getPreItemConditions()) {
        const std::shared_ptr<ItemConfig> item = getItemConfig(condition.itemId);
        if (!item || !(item->getPrice() > 0.0)) continue;
        const std::shared_ptr<Item> held = user->getItem(condition.itemId);
        const double heldCount = held && held->getCount() > 0 ? held->getCount() : 0.0;
        // Computed wide; a condition asking for none (or a negative count) lacks nothing.
        const double missing = static_cast<double>(condition.count) - heldCount;
        // Five needed and two held leave 3 missing, which at an item price of 10 adds 30.
        if (missing <= 0.0) continue;
        price += item->getPrice() * missing;
    }
    return price;
}

// Unlike the building overload, this one applies neither free time nor pre-items.
double ItemConfig::diamondsForResourceAndTime(const ScienceConfig& config) {
    return diamondsForResourceAndTime(config.getWood(), config.getIron(), config.getFood(), config.getGold(),
                                      config.getStone(), config.getActualTime());
}

double ItemConfig::diamondsForGoldAndTime(double gold, double seconds) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user ? user->getVillage() : nullptr;
    const double stock = village ? village->getGold() : 0.0;
    return diamondsForGold(shortfall(gold, stock)) + diamondsForSpeedUp(seconds);
}

double ItemConfig::diamondsForTraining(const ArmConfig& config, int count) {
    // Held as a double, so each per-unit cost is multiplied in floating point and a large count
    // cannot overflow an int product.
    const double units = count;
    // Stocks are set against the total of all units, not against each unit: 10 units at 50 wood
    // with 200 in stock lack 300.
    return diamondsForResourceAndTime(config.getWood() * units, config.getIron() * units, config.getFood() * units,
                                      config.getGold() * units, config.getStone() * units,
                                      config.getActualTimeTrain() * units);
}

bool ItemConfig::isPreItemsValid(int type, int level) {
    const std::shared_ptr<BuildingConfig> config = BuildingConfig::getBuildingConfig(type, level);
    if (!config) return true;
    GameUser* user = GameUser::getInstance();
    // With no user nothing is held, so only a level without conditions passes.
    if (!user) return config->getPreItemConditions().empty();
    for (const BuildingConfig::PreItem& condition : config->getPreItemConditions()) {
        const std::shared_ptr<Item> held = user->getItem(condition.itemId);
        if (!held || held->getCount() < condition.count) return false;
    }
    return true;
}

// The lists must go with the table: enterPriceLists uses emplace, so an entry left behind would
// keep its old price when the rows are loaded again.
void ItemConfig::clearItemConfigs() {
    table().clear();
    speedUpItems().clear();
    woodItems().clear();
    ironItems().clear();
    foodItems().clear();
    goldItems().clear();
    stoneItems().clear();
}
