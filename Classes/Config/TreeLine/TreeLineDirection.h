#pragma once
// A link of a tree node: the node it leads to and the direction code of the
// connector, parsed from texts such as "1001;3|1002;1".
// Any thread: a plain value; no shared state.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TreeLineDirection {
    // Codes up to 4 are straight directions; higher codes bend.
    enum Direction : int32_t { DIRECTION_NONE = 0, DIRECTION_LAST_STRAIGHT = 4 };

    int id = 0;
    Direction direction = DIRECTION_NONE;

    // In text order; an empty text, an empty record or a record without its
    // second field gives no entry.
    static std::vector<TreeLineDirection> getTreeLineDirections(const std::string& text);

    // The shared record format: records at "|", two integer fields at ";"; a
    // field that is not a number reads as 0.
    static std::vector<std::pair<int, int>> parsePairs(const std::string& text);
};
