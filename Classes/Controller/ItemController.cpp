/*
 * Finds which config table knows an id, reads its icon, name and colour, checks the player's stock
 * and opens the city-buff screens. Icon and name share one path: tableOf picks the table and
 * firstKnown fetches the row from it, so both come from the same table. The colour takes its own
 * path with another order. The controller holds no data of its own; each lookup asks the tables
 * again.
 */
#include "Controller/ItemController.h"

#include <memory>
#include <new>

#include "Config/Effect/CityBuffDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "core/ProcessInstance.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "View/Item/Buff/CityBuffItemListLayer.h"
#include "View/Item/Buff/CityBuffLayer.h"
#include "View/UIManager.h"

namespace {

constexpr int kEquipmentItemType = 6;

// The icon or name of the first table that knows the id.
template <typename Field>
std::string firstKnown(ItemController::Table table, int id, Field field) {
    using Table = ItemController::Table;
    // Generic because the four tables return different row types; a null row gives the empty text
    // instead of being dereferenced.
    const auto of = [&field](const auto& row) { return row != nullptr ? field(*row) : std::string(); };
    switch (table) {
        case Table::Item: return of(ItemDesc::getItemDesc(id));
        case Table::Material: return of(MaterialDesc::getMaterialDesc(id));
        case Table::Gem: return of(GemConfig::getGemConfig(id));
        case Table::Equipment: return of(EquipmentConfig::getEquipmentConfig(id));
        case Table::None: break;
    }
    return std::string();
}

}  // namespace

ItemController* ItemController::getInstance() {
    return engine::process_instance::once<ItemController>([] { return new (std::nothrow) ItemController(); });
}

bool ItemController::isItem(int id) const { return ItemDesc::getItemDesc(id) != nullptr; }

bool ItemController::isMaterial(int id) const { return MaterialDesc::getMaterialDesc(id) != nullptr; }

bool ItemController::isGem(int id) const { return GemConfig::getGemConfig(id) != nullptr; }

bool ItemController::isEquipment(int id) const { return EquipmentConfig::getEquipmentConfig(id) != nullptr; }

// Reads the item rule, not the equipment table, so it is a different question from isEquipment.
bool ItemController::isEquipmentItem(int id) const {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(id);
    return config != nullptr && config->getType() == kEquipmentItemType;
}

// The order decides for an id that several tables know: one found among both items and gems is an
// item, and its icon and name come from there.
ItemController::Table ItemController::tableOf(int id) const {
    if (isItem(id)) return Table::Item;
    if (isMaterial(id)) return Table::Material;
    if (isGem(id)) return Table::Gem;
    if (isEquipment(id)) return Table::Equipment;
    return Table::None;
}

std::string ItemController::getItemIcon(int id) const {
    return firstKnown(tableOf(id), id, [](const auto& row) { return row.getIcon(); });
}

std::string ItemController::getItemName(int id) const {
    return firstKnown(tableOf(id), id, [](const auto& row) { return row.getName(); });
}

// Materials and gems are asked before item rules, so for an id known as both item and material the
// icon comes from the item but the colour from the material. An item rule of any type but 6 gives
// -1.
int ItemController::getItemColor(int id) const {
    if (const auto material = MaterialDesc::getMaterialDesc(id)) return material->getColor();
    if (const auto gem = GemConfig::getGemConfig(id)) return gem->getColor();
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(id);
    if (config != nullptr && config->getType() == kEquipmentItemType) return config->getPara2();
    return -1;
}

bool ItemController::hasItem(int itemId) const {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> item = user != nullptr ? user->getItem(itemId) : nullptr;
    // A stack that is still recorded with a count of 0 is not held.
    return item != nullptr && item->getCount() > 0;
}

void ItemController::openCityBuffLayer() {
    CityBuffLayer* layer = CityBuffLayer::create();
    if (layer == nullptr) return;
    layer->updateCityBuff();
    UIManager::getInstance()->openLayer(layer);
}

void ItemController::openCityBuffItemListLayer(const std::shared_ptr<CityBuffDesc>& desc) {
    if (desc == nullptr) return;
    CityBuffItemListLayer* layer = CityBuffItemListLayer::create();
    if (layer == nullptr) return;
    layer->updateCityBuff(desc);
    UIManager::getInstance()->openLayer(layer);
}
