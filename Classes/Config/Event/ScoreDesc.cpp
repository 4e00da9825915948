/*
 * Reads one scoring rule from a row and tells whether its type belongs to the kingdom killing
 * events. Each record stands alone, and its owner decides where it is kept.
 */
#include "Config/Event/ScoreDesc.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

int ScoreDesc::getId() const { return _id; }
void ScoreDesc::setId(int id) { _id = id; }
int ScoreDesc::getType() const { return _type; }
void ScoreDesc::setType(int type) { _type = type; }
std::string ScoreDesc::getName() const { return _name; }
void ScoreDesc::setName(std::string name) { _name = std::move(name); }
int ScoreDesc::getPoint() const { return _point; }
void ScoreDesc::setPoint(int point) { _point = point; }

void ScoreDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setName(try_get_string_value(row, "name", ""));
    setPoint(try_get_int_value(row, "point", 0));
}

bool ScoreDesc::isKingdomKillingEvent() const {
    // Types 11 and 12 match; any other type, including the 0 of a row without "type", does not.
    return _type == TYPE_KINGDOM_KILLING_1 || _type == TYPE_KINGDOM_KILLING_2;
}
