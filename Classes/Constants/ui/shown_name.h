#pragma once
// How a player or an alliance is named in lists and titles. Stateless; any
// thread.

#include <string>

// "(" short name ")" and the name, or the name alone without a short name.
// Both are shown as written, never looked up as language keys.
inline std::string withShortName(const std::string& shortName, const std::string& name) {
    return shortName.empty() ? name : "(" + shortName + ")" + name;
}
