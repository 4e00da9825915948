/*
 * Creates autoreleased cells and adds the row index, -1 while unset, to the node's description.
 */
#include "ui/TableCell.h"

#include <string>

namespace engine {

TableCell* TableCell::create() { return createAutoreleased<TableCell>(); }

void TableCell::describe(NodeDescription& out) const {
    Node::describe(out);
    out.fields.emplace_back("idx", std::to_string(idx_));
}

}  // namespace engine
