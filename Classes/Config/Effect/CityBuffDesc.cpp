/*
 * Turns rows into buff records and keeps them in one process-wide map, ordered by id. Rows come in
 * by the bulk load or one at a time through addCityBuffDesc, and both write the map that the
 * lookups read. The id lists are derived from their texts only while a row is read. Nothing here
 * takes a lock, so filling and clearing must not overlap with reads.
 */
#include "Config/Effect/CityBuffDesc.h"

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
CityBuffDescMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new CityBuffDescMap();
    return *descs;
}
}  // namespace

int CityBuffDesc::getId() const { return _id; }
void CityBuffDesc::setId(int id) { _id = id; }
std::string CityBuffDesc::getName() const { return _name; }
void CityBuffDesc::setName(const std::string& name) { _name = name; }
std::string CityBuffDesc::getDescription() const { return _description; }
void CityBuffDesc::setDescription(const std::string& description) { _description = description; }
std::string CityBuffDesc::getIcon() const { return _icon; }
void CityBuffDesc::setIcon(const std::string& icon) { _icon = icon; }
std::string CityBuffDesc::getIconMain() const { return _iconMain; }
void CityBuffDesc::setIconMain(const std::string& iconMain) { _iconMain = iconMain; }
std::string CityBuffDesc::getContent() const { return _content; }
// Replaces the text alone; the parsed item ids stay as they were until setItemIds or fromValueMap
// runs. The status text and its ids behave the same way.
void CityBuffDesc::setContent(const std::string& content) { _content = content; }
// The reference points into the record, so it is good only while the record lives, and it shows
// later changes to the list.
const std::vector<int>& CityBuffDesc::getItemIds() const { return _itemIds; }
void CityBuffDesc::setItemIds(const std::vector<int>& itemIds) { _itemIds = itemIds; }
std::string CityBuffDesc::getStatus() const { return _status; }
void CityBuffDesc::setStatus(const std::string& status) { _status = status; }
const std::vector<int>& CityBuffDesc::getStatusIds() const { return _statusIds; }
void CityBuffDesc::setStatusIds(const std::vector<int>& statusIds) { _statusIds = statusIds; }
std::string CityBuffDesc::getTips() const { return _tips; }
void CityBuffDesc::setTips(const std::string& tips) { _tips = tips; }
int CityBuffDesc::getOrder() const { return _order; }
void CityBuffDesc::setOrder(int order) { _order = order; }
int CityBuffDesc::getAllianceShop() const { return _allianceShop; }
void CityBuffDesc::setAllianceShop(int allianceShop) { _allianceShop = allianceShop; }
int CityBuffDesc::getShow() const { return _show; }
void CityBuffDesc::setShow(int show) { _show = show; }
int CityBuffDesc::getTitle() const { return _title; }
void CityBuffDesc::setTitle(int title) { _title = title; }

void CityBuffDesc::fromValueMap(RowView row) {
    // A row without an id gets 0, so several such rows would compete for the one key 0.
    _id = try_get_int_value(row, "id", 0);
    _name = try_get_string_value(row, "name", "");
    _description = try_get_string_value(row, "description", "");
    _icon = try_get_string_value(row, "icon", "");
    _iconMain = try_get_string_value(row, "icon_main", "");
    _content = try_get_string_value(row, "content", "");
    // Parsed from the text just read, so the order of these two lines matters: "11|12" gives the
    // ids 11 and 12.
    _itemIds = getIntVectorFromString(_content, "|");
    _status = try_get_string_value(row, "status", "");
    _statusIds = getIntVectorFromString(_status, "|");
    _tips = try_get_string_value(row, "tips", "");
    _order = try_get_int_value(row, "order", 0);
    _allianceShop = try_get_int_value(row, "allianceshop", 0);
    _show = try_get_int_value(row, "show", 0);
    _title = try_get_int_value(row, "title", 0);
}

void CityBuffDesc::loadCityBuffDesc() { game::config::loadRecords<CityBuffDesc>(table(), TABLE_NAME); }

void CityBuffDesc::addCityBuffDesc(const engine::ValueMap& row) {
    auto record = std::make_shared<CityBuffDesc>();
    record->fromValueMap(row);
    // emplace leaves an existing entry alone: if id 7 is held, a second row with id 7 is parsed
    // and then dropped, and pointers already handed out still match the table.
    table().emplace(record->getId(), record);
}

// This is the live map, not a copy: later additions show up in it, and a clear invalidates its
// iterators.
const CityBuffDescMap& CityBuffDesc::getCityBuffDescs() { return table(); }

std::shared_ptr<CityBuffDesc> CityBuffDesc::getCityBuffDesc(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

// Drops only the table's share of each record; a caller still holding a shared_ptr keeps its
// record alive.
void CityBuffDesc::clearCityBuffDescs() { table().clear(); }
