/*
 * Copies one table row into two maps, numbers and tip texts, and answers lookups from them. The
 * load and the lookups by position build column names with the same two helpers, so a position
 * always maps to the key its column was stored under.
 */
#include "Config/DataConfig.h"

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {

std::string valueColumn(int number) { return "k" + std::to_string(number); }
std::string tipColumn(int number) { return "k" + std::to_string(number) + "_tips"; }

}  // namespace

void DataConfig::fromValueMap(RowView row) {
    id_ = try_get_string_value(row, "id", "");
    // Numbered columns end at the first number the row lacks.
    for (int n = 1; n <= kMaxColumns; ++n) {
        const std::string column = valueColumn(n);
        if (!row.contains(column)) break;
        values_[column] = try_get_double_value(row, column, 0.0);
    }
    // Tips are counted on their own: a row with k1 to k3 but only k1_tips and k3_tips keeps three
    // values and one tip, because the missing k2_tips ends this loop.
    for (int n = 1; n <= kMaxColumns; ++n) {
        const std::string column = tipColumn(n);
        if (!row.contains(column)) break;
        tips_[column] = try_get_string_value(row, column, "");
    }
}

double DataConfig::getValue(int position) const {
    // Positions outside 0..99 name no stored column.
    if (position < 0 || position >= kMaxColumns) return 0.0;
    return getValue(valueColumn(position + 1));
}

double DataConfig::getValue(const std::string& column) const {
    return game::map::getOrDefault(values_, column, 0.0);
}

std::string DataConfig::getTip(int position) const {
    if (position < 0 || position >= kMaxColumns) return std::string();
    return getTip(tipColumn(position + 1));
}

std::string DataConfig::getTip(const std::string& column) const {
    return game::map::getOrDefault(tips_, column, std::string());
}
