/*
 * Reads requirement texts with the record parser of TreeLineDirection, so both types share one
 * format and its dropping rules.
 */
#include "Config/TreeLine/TreeLineCondition.h"

#include "Config/TreeLine/TreeLineDirection.h"

std::vector<TreeLineCondition> TreeLineCondition::getTreeLineConditions(const std::string& text) {
    std::vector<TreeLineCondition> conditions;
    for (const auto& pair : TreeLineDirection::parsePairs(text)) conditions.push_back({pair.first, pair.second});
    return conditions;
}
