/*
 * Brackets the drawing of a subtree with a scissor rectangle and answers hit tests against the
 * same rectangle. The one region is held in node space: visit carries it out to world space, while
 * containsWorldPoint brings the point in.
 */
#include "2d/ClipRectNode.h"

#include "core/Renderer.h"

namespace engine {

ClipRectNode* ClipRectNode::create() { return createAutoreleased<ClipRectNode>(); }

ClipRectNode* ClipRectNode::create(const Rect& region) {
    ClipRectNode* node = create();
    if (node) node->setClippingRegion(region);
    return node;
}

bool ClipRectNode::containsWorldPoint(const Vec2& worldPoint) const {
    if (!enabled_) return true;
    // Converting the point keeps the comparison with the region's sides valid when the node is
    // moved, scaled or rotated.
    const Vec2 p = convertToNodeSpace(worldPoint);
    return p.x >= region_.origin.x && p.x <= region_.origin.x + region_.size.width && p.y >= region_.origin.y &&
           p.y <= region_.origin.y + region_.size.height;
}

void ClipRectNode::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                         const NodeFilter& filter) {
    if (!isVisible()) return;
    // Decided once, so that endScissor matches beginScissor even if a child switches clipping on
    // or off during the visit.
    const bool clip = enabled_ && renderer;
    if (clip) renderer->beginScissor((parentTransform * getNodeToParentTransform()).apply(region_));
    Node::visit(renderer, parentTransform, parentFlags, filter);
    if (clip) renderer->endScissor();
}

void ClipRectNode::describe(NodeDescription& out) const {
    Node::describe(out);
    out.fields.emplace_back("clip", enabled_ ? "(" + formatDumpNumber(region_.origin.x) + "," +
                                                   formatDumpNumber(region_.origin.y) + "," +
                                                   formatDumpNumber(region_.size.width) + "," +
                                                   formatDumpNumber(region_.size.height) + ")"
                                             : std::string("off"));
}

}  // namespace engine
