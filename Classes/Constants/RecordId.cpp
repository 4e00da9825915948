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
    switch (f.value->getType()) {
        case engine::Value::Type::BYTE:
        case engine::Value::Type::INTEGER:
        case engine::Value::Type::UNSIGNED:
        case engine::Value::Type::ULONG:
        case engine::Value::Type::LONG:
        case engine::Value::Type::UINT64:
        case engine::Value::Type::INT64:
            return true;
        case engine::Value::Type::FLOAT:
        case engine::Value::Type::DOUBLE: {
            const double number = f.value->asDouble();
            return std::isfinite(number) && std::floor(number) == number;
        }
        case engine::Value::Type::STRING: {
            const std::string text = f.value->asString();
            return wholeNumberText(text.data(), text.size());
        }
        default:
            return false;
    }
}

bool isNonFiniteNumber(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    if (!f.isBase()) return false;
    return !std::isfinite(f.asDouble());
}
