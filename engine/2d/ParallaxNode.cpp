/*
 * Keeps a list of layers beside the node's ordinary children and derives each child's position
 * from its layer's offset and ratio. The four-argument addChild places a new child at once, while
 * visit moves the children again only when the summed screen offset has changed. Both removal
 * methods drop the layers too, since these hold bare pointers that keep no child alive.
 */
#include "2d/ParallaxNode.h"

#include <algorithm>

#include "base/Log.h"

namespace engine {

ParallaxNode* ParallaxNode::create() { return createAutoreleased<ParallaxNode>(); }

void ParallaxNode::addChild(Node*) { ENGINE_CHECK(false, "ParallaxNode: use addChild(child, z, ratio, offset)"); }

void ParallaxNode::addChild(Node*, int) { ENGINE_CHECK(false, "ParallaxNode: use addChild(child, z, ratio, offset)"); }

void ParallaxNode::addChild(Node*, int, int) {
    ENGINE_CHECK(false, "ParallaxNode: use addChild(child, z, ratio, offset)");
}

void ParallaxNode::addChild(Node*, int, const std::string&) {
    ENGINE_CHECK(false, "ParallaxNode: use addChild(child, z, ratio, offset)");
}

void ParallaxNode::addChild(Node* child, int localZ, const Vec2& ratio, const Vec2& offset) {
    if (!ENGINE_CHECK(child && !child->getParent(), "ParallaxNode: the child must be non-null and free")) return;
    Node::addChild(child, localZ);
    // The parent link proves that the base class took the child; without it no layer is recorded.
    if (child->getParent() != this) return;
    layers_.push_back(Layer{child, ratio, offset});
    const Vec2 at = screenOffset();
    // With the node at x 100, ratio 0.5 and offset 10 give 10 + 50 - 100 = -40 in the node's
    // space, so 60 on the screen. It is done here because visit skips the update while the offset
    // stays the same.
    child->setPosition(Vec2(offset.x + at.x * ratio.x - at.x, offset.y + at.y * ratio.y - at.y));
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // The layer goes before the base call, which may drop the last reference to the child.
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(), [child](const Layer& l) { return l.child == child; }),
                  layers_.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    layers_.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

Vec2 ParallaxNode::screenOffset() const {
    Vec2 sum = getPosition();
    for (const Node* p = getParent(); p; p = p->getParent()) {
        sum.x += p->getPosition().x;
        sum.y += p->getPosition().y;
    }
    return sum;
}

void ParallaxNode::updateChildPositions() {
    const Vec2 at = screenOffset();
    for (const Layer& layer : layers_) {
        // In the node's own space: the node's own move is taken back, the ratio's share put in.
        layer.child->setPosition(Vec2(layer.offset.x + at.x * layer.ratio.x - at.x,
                                      layer.offset.y + at.y * layer.ratio.y - at.y));
    }
    lastOffset_ = at;
    placed_ = true;
}

void ParallaxNode::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                         const NodeFilter& filter) {
    // placed_ forces the first pass, when lastOffset_ holds no computed offset yet. Moving the
    // children before Node::visit lets this same visit use the new positions.
    if (!placed_ || screenOffset() != lastOffset_) updateChildPositions();
    Node::visit(renderer, parentTransform, parentFlags, filter);
}

}  // namespace engine
