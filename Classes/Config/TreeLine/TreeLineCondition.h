#pragma once
// A requirement of a tree node: the required research, building type or skill
// and its level, parsed from texts such as "1001;3|1002;1".
// Any thread: a plain value; no shared state.

#include <string>
#include <vector>

struct TreeLineCondition {
    int id = 0;
    int level = 0;

    // In text order; an empty text, an empty record or a record without its
    // second field gives no entry.
    static std::vector<TreeLineCondition> getTreeLineConditions(const std::string& text);
};
