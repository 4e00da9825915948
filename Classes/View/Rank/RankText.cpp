/*
 * Formats a leaderboard entry for display, choosing the value's form by value type and the name's
 * parts by tab.
 */
#include "View/Rank/RankText.h"

#include <cstdio>

#include "Config/Rank/RankDesc.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Data/Rank/RankData.h"

namespace rank_text {

std::string valueText(const engine::Value& point, int valueType) {
    switch (valueType) {
        case RankDesc::VALUE_INTEGER: {
            if (point.getType() != engine::Value::Type::DOUBLE) {
                return toThousandSeparatorString(static_cast<long long>(point.asInt64()));
            }
            // Out-of-range and NaN values must not reach the integer conversion.
            const double value = point.asDouble();
            // 9.2e18 lies just below the largest 64-bit integer (about 9.223e18). NaN fails both
            // comparisons, so it becomes 0 like the values outside the range; the others lose
            // their fraction, 1234.9 giving 1234.
            return toThousandSeparatorString(value > -9.2e18 && value < 9.2e18 ? static_cast<long long>(value) : 0LL);
        }
        case RankDesc::VALUE_DECIMAL: {
            char buffer[64];
            // Rounds to two places, 3.14159 giving "3.14"; snprintf cuts a text longer than the
            // buffer and still terminates it.
            std::snprintf(buffer, sizeof buffer, "%.2f", point.asDouble());
            return buffer;
        }
        case RankDesc::VALUE_TIME:
            return getTimestampDeviationString(point.asInt64(), true);
        default:
            return "";
    }
}

std::string displayName(int tab, const RankEntry& entry) {
    if (tab == 0) return withShortName(entry.getAllianceShortName(), entry.getNickname());
    if (tab == 1) return withShortName(entry.getAllianceShortName(), entry.getAllianceName());
    return "";
}

}  // namespace rank_text
