#include "Constants/RecordId.h"

#include <cmath>
#include <cstddef>

#include "base/Value.h"

namespace {

bool wholeNumberText(const char* text, std::size_t length) {
    std::size_t at = 0;
    if (at < length && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == length) return false;
    for (; at < length; ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
    }
    return true;
}

}  // namespace

bool isWholeNumber(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    if (f.text != nullptr) return wholeNumberText(f.text, f.length);
    if (f.value == nullptr) return false;
    const engine::Value& value = *f.value;
    if (value.isInteger()) return true;
    if (value.isNumber()) {
        const double number = value.asDouble();
        return std::isfinite(number) && std::floor(number) == number;
    }
    if (value.getType() == engine::Value::Type::STRING) {
        const std::string text = value.asString();
        return wholeNumberText(text.data(), text.size());
    }
    return false;
}

bool isNonFiniteNumber(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    if (!f.isBase()) return false;
    return !std::isfinite(f.asDouble());
}
