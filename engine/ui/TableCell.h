#pragma once
// One row of a table view. The table places it, tells it its index and takes
// it back for reuse when it scrolls out of view; what the row shows is the
// data source's (the system's row widget is the cell's child with tag 100).
// GL thread only.

#include <sys/types.h>

#include "2d/Node.h"

namespace engine {

class TableCell : public Node {
public:
    static constexpr ssize_t kInvalidIndex = -1;

    static TableCell* create();
    TableCell() = default;

    // The row shown, or kInvalidIndex while the cell waits for reuse.
    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    void reset() { idx_ = kInvalidIndex; }

    void describe(NodeDescription& out) const override;

private:
    ssize_t idx_ = kInvalidIndex;
};

}  // namespace engine
