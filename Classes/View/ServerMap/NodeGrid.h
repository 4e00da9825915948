#pragma once
// The pictures of a large map bucketed by where they stand, so that only those
// meeting the view are drawn. A layout adds each node with its box (in its
// parent node's space); showOnly then shows the nodes whose boxes
// meet a rectangle of that space and hides the others, looking only at the
// nodes shown before and those in the rectangle's cells (the first call after
// a layout looks at every node). The nodes are held (retained) until clear.
// GL thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class Node;
}

class NodeGrid {
public:
    static constexpr float kDefaultCell = 1024;

    explicit NodeGrid(float cellSize = kDefaultCell);
    ~NodeGrid();
    NodeGrid(const NodeGrid&) = delete;
    NodeGrid& operator=(const NodeGrid&) = delete;

    void clear();
    // A null node or an empty box is not added.
    void add(engine::Node* node, const engine::Rect& box);
    void showOnly(const engine::Rect& area);

    std::size_t size() const { return entries_.size(); }

    // Whether two boxes share a point (edges included).
    static bool meets(const engine::Rect& a, const engine::Rect& b);

private:
    struct Entry {
        engine::Node* node = nullptr;
        engine::Rect box;
        uint32_t pass = 0;
    };
    int cellOf(float value) const;
    static int64_t keyOf(int column, int row);
    void showAll(const engine::Rect& area);

    float cell_ = 0;
    std::vector<Entry> entries_;
    std::unordered_map<int64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> shown_;
    int minColumn_ = 0;
    int maxColumn_ = -1;
    int minRow_ = 0;
    int maxRow_ = -1;
    uint32_t pass_ = 0;
    bool fresh_ = true;
};
