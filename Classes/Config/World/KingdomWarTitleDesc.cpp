/*
 * Fills one kingdom title record from a table row and hands its fields out by value. fromValueMap
 * assigns each field, so refilling a record leaves nothing of the earlier row behind.
 */
#include "Config/World/KingdomWarTitleDesc.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

int KingdomWarTitleDesc::getId() const { return _id; }
void KingdomWarTitleDesc::setId(int id) { _id = id; }
std::string KingdomWarTitleDesc::getName() const { return _name; }
void KingdomWarTitleDesc::setName(std::string name) { _name = std::move(name); }
std::string KingdomWarTitleDesc::getIcon() const { return _icon; }
void KingdomWarTitleDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string KingdomWarTitleDesc::getDescription() const { return _description; }
void KingdomWarTitleDesc::setDescription(std::string description) { _description = std::move(description); }
int KingdomWarTitleDesc::getOrder() const { return _order; }
void KingdomWarTitleDesc::setOrder(int order) { _order = order; }

// Each column is read with its own default, so a row without "order" gets order 0 and still keeps
// its name, icon and description.
void KingdomWarTitleDesc::fromValueMap(RowView row) {
    _id = try_get_int_value(row, "id", 0);
    _name = try_get_string_value(row, "name", "");
    _icon = try_get_string_value(row, "icon", "");
    _description = try_get_string_value(row, "description", "");
    _order = try_get_int_value(row, "order", 0);
}
