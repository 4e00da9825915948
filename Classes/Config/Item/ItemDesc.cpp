/*
 * Keeps the display data of items in one id-ordered table, filled by the table load and by single
 * pushed rows. Both routes pass the map to the shared record helpers, and the getters read that
 * same map. Lookups give out shared records, so a caller may hold one beyond its replacement in
 * the table.
 */
#include "Config/Item/ItemDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
// The function-local static makes creating the map thread-safe, but nothing guards its contents,
// so the load must not overlap with reads or pushes.
ItemDescMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new ItemDescMap();
    return *descs;
}
}  // namespace

int ItemDesc::getId() const { return _id; }
void ItemDesc::setId(int id) { _id = id; }
std::string ItemDesc::getName() const { return _name; }
void ItemDesc::setName(std::string name) { _name = std::move(name); }
std::string ItemDesc::getDescription() const { return _description; }
void ItemDesc::setDescription(std::string description) { _description = std::move(description); }
std::string ItemDesc::getIcon() const { return _icon; }
void ItemDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string ItemDesc::getIconNum() const { return _iconNum; }
void ItemDesc::setIconNum(std::string iconNum) { _iconNum = std::move(iconNum); }
std::string ItemDesc::getIconBg() const { return _iconBg; }
void ItemDesc::setIconBg(std::string iconBg) { _iconBg = std::move(iconBg); }
std::string ItemDesc::getTips() const { return _tips; }
void ItemDesc::setTips(std::string tips) { _tips = std::move(tips); }
int ItemDesc::getTab() const { return _tab; }
void ItemDesc::setTab(int tab) { _tab = tab; }
int ItemDesc::getUse() const { return _use; }
void ItemDesc::setUse(int use) { _use = use; }
int ItemDesc::getUseAll() const { return _useAll; }
void ItemDesc::setUseAll(int useAll) { _useAll = useAll; }
int ItemDesc::getOrderBag() const { return _orderBag; }
void ItemDesc::setOrderBag(int orderBag) { _orderBag = orderBag; }
int ItemDesc::getSaleLevel() const { return _saleLevel; }
void ItemDesc::setSaleLevel(int saleLevel) { _saleLevel = saleLevel; }
ItemDesc::ViewType ItemDesc::getViewType() const { return _viewType; }
void ItemDesc::setViewType(ViewType viewType) { _viewType = viewType; }

// Gives the same value as getTab, because a record holds a single tab number.
int ItemDesc::getFirstTab() const { return _tab; }

// Each field is set on every call, so a key missing from the row resets it to the default instead
// of keeping an earlier value.
void ItemDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setIconNum(try_get_string_value(row, "icon_num", ""));
    setIconBg(try_get_string_value(row, "icon_bg", ""));
    setTips(try_get_string_value(row, "tips", ""));
    setTab(try_get_int_value(row, "tab", 0));
    setUse(try_get_int_value(row, "use", 0));
    setUseAll(try_get_int_value(row, "useall", 0));
    setOrderBag(try_get_int_value(row, "order_bag", 0));
    setSaleLevel(try_get_int_value(row, "lv_sale", DEFAULT_SALE_LEVEL));
    // ViewType names no enumerators but has a fixed int32_t base, so a number from the table
    // survives the cast unchanged, whatever group it stands for.
    setViewType(static_cast<ViewType>(try_get_int_value(row, "view_type", 0)));
}

void ItemDesc::loadItemDesc() { game::config::loadRecords<ItemDesc>(table(), TABLE_NAME); }

void ItemDesc::addItemDesc(const engine::ValueMap& row) { game::config::addRecord<ItemDesc>(table(), row); }

const ItemDescMap& ItemDesc::getItemDescs() { return table(); }

std::shared_ptr<ItemDesc> ItemDesc::getItemDesc(int id) { return game::map::getOrDefault(table(), id, nullptr); }

// Drops only the table's own references; a record that a caller obtained from getItemDesc lives on
// until it is released.
void ItemDesc::clearItemDescs() { table().clear(); }
