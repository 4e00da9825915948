/*
 * Loads leaderboard categories into a map of plain pointers keyed by id, then answers queries on
 * that map by tab or by type. The queries scan the map, because neither value is its key, and
 * return pointers that still belong to the map, so they must not be freed or used after the map's
 * records are.
 */
#include "Config/Rank/RankDesc.h"

#include <algorithm>

#include "Config/ConfigController.h"
#include "Constants/ValueMapUtils.h"

int RankDesc::getId() const { return _id; }
void RankDesc::setId(int id) { _id = id; }
RankTab RankDesc::getTab() const { return _tab; }
void RankDesc::setTab(RankTab tab) { _tab = tab; }
int RankDesc::getType() const { return _type; }
void RankDesc::setType(int type) { _type = type; }
RankDesc::ValueType RankDesc::getValueType() const { return _valueType; }
void RankDesc::setValueType(ValueType valueType) { _valueType = valueType; }
std::string RankDesc::getName() const { return _name; }
void RankDesc::setName(std::string name) { _name = std::move(name); }
int RankDesc::getOrder() const { return _order; }
void RankDesc::setOrder(int order) { _order = order; }

void RankDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    // The enum has a fixed 32-bit base, so a number without an enumerator is kept as it is rather
    // than being undefined; value_type below works the same way.
    setTab(static_cast<RankTab>(try_get_int_value(row, "tab", 0)));
    setType(try_get_int_value(row, "type", 0));
    setValueType(static_cast<ValueType>(try_get_int_value(row, "value_type", 0)));
    setName(try_get_string_value(row, "name", ""));
    setOrder(try_get_int_value(row, "order", 0));
}

void RankDesc::loadRankDesc(RankDescMap* map) {
    const ConfigController::ConfigDataPtr table = ConfigController::getInstance()->getConfigDataMap(TABLE_NAME);
    if (table) loadRankDescFromTable(map, *table);
}

void RankDesc::loadRankDescFromTable(RankDescMap* map, const ConfigController::ConfigData& table) {
    if (map == nullptr) return;
    for (const auto& entry : table) {
        auto* desc = new RankDesc();
        desc->fromValueMap(entry.second.asValueMap());
        // A record whose id is taken never enters the map, so it is freed here.
        if (!map->emplace(desc->getId(), desc).second) delete desc;
    }
}

// A tab with no categories gives an empty vector.
std::vector<RankDesc*> RankDesc::getRankDescsOfTab(const RankDescMap& map, int tab) {
    std::vector<RankDesc*> result;
    for (const auto& entry : map) {
        if (entry.second != nullptr && entry.second->getTab() == tab) result.push_back(entry.second);
    }
    // The source map has no order of its own, hence the sort. Categories with equal order values
    // come out in no fixed sequence.
    std::sort(result.begin(), result.end(),
              [](const RankDesc* a, const RankDesc* b) { return a->getOrder() < b->getOrder(); });
    return result;
}

// If several categories share a type, which one is returned depends on the map's iteration order.
RankDesc* RankDesc::getRankDescByType(const RankDescMap& map, int type) {
    for (const auto& entry : map) {
        if (entry.second != nullptr && entry.second->getType() == type) return entry.second;
    }
    return nullptr;
}
