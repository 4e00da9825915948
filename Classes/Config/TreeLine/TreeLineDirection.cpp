/*
 * Splits link texts into integer pairs and turns each pair into a link of node id and direction
 * code; TreeLineCondition uses the same pair parser.
 */
#include "Config/TreeLine/TreeLineDirection.h"

#include "Constants/ValueMapUtils.h"
#include "base/Value.h"

std::vector<std::pair<int, int>> TreeLineDirection::parsePairs(const std::string& text) {
    std::vector<std::pair<int, int>> pairs;
    if (text.empty()) return pairs;
    for (const auto& piece : getStringVectorFromString(text, "|")) {
        const std::vector<std::string> fields = getStringVectorFromString(piece, ";");
        // A record without its second field is dropped rather than read past its end.
        if (fields.size() < 2) continue;
        pairs.emplace_back(engine::Value(fields[0]).asInt(), engine::Value(fields[1]).asInt());
    }
    return pairs;
}

std::vector<TreeLineDirection> TreeLineDirection::getTreeLineDirections(const std::string& text) {
    std::vector<TreeLineDirection> directions;
    for (const auto& pair : parsePairs(text)) {
        TreeLineDirection link;
        link.id = pair.first;
        // The code is not checked: a 7 is kept although no enumerator names it, which the enum's
        // fixed int32_t type allows.
        link.direction = static_cast<Direction>(pair.second);
        directions.push_back(link);
    }
    return directions;
}
