/*
 * Collects lines and, when drawn, queues a command that adds their numbers to the renderer's
 * counts; without lines nothing is queued.
 */
#include "2d/ShapeNode.h"

#include "core/Renderer.h"

namespace engine {

ShapeNode* ShapeNode::create() { return createAutoreleased<ShapeNode>(); }

void ShapeNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    lines_.push_back(Line{from, to, color});
}

void ShapeNode::draw(Renderer* renderer, const AffineTransform&, uint32_t) {
    if (!renderer || lines_.empty()) return;
    command_.init(kDrawCommandOrder);
    const std::size_t vertices = lines_.size() * 2;
    // The vertex count is fixed here (3 lines give 6), so lines added before the command runs do
    // not change it.
    command_.func = [renderer, vertices] {
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(vertices);
    };
    renderer->addCommand(&command_);
}

void ShapeNode::describe(NodeDescription& out) const {
    Node::describe(out);
    out.fields.emplace_back("lines", std::to_string(lines_.size()));
}

}  // namespace engine
