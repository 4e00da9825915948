#pragma once
// A value as compact text with map keys in order, so the mail tests can
// compare requests and answers as plain strings: texts quoted, numbers bare.

#include <algorithm>
#include <string>
#include <vector>

#include "base/Value.h"

namespace mail_wire {

inline std::string text(const engine::Value& value) {
    switch (value.getType()) {
        case engine::Value::Type::MAP: {
            const engine::ValueMap& map = value.asValueMap();
            std::vector<std::string> keys;
            for (const auto& entry : map) keys.push_back(entry.first);
            std::sort(keys.begin(), keys.end());
            std::string out = "{";
            for (const std::string& key : keys) out += (out.size() > 1 ? "," : "") + key + ":" + text(map.at(key));
            return out + "}";
        }
        case engine::Value::Type::VECTOR: {
            std::string out = "[";
            for (const engine::Value& element : value.asValueVector()) out += (out.size() > 1 ? "," : "") + text(element);
            return out + "]";
        }
        case engine::Value::Type::STRING:
            return "\"" + value.asString() + "\"";
        case engine::Value::Type::NONE:
            return "null";
        default:
            return value.asString();
    }
}

inline std::string text(const engine::ValueMap& map) { return text(engine::Value(map)); }

}  // namespace mail_wire
