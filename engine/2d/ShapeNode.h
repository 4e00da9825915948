#pragma once
// Draws lines it was given, in its own space, until cleared. One draw adds
// one batch and two vertices per line.
// GL thread only.

#include <vector>

#include "2d/Node.h"
#include "core/CustomCommand.h"

namespace engine {

class ShapeNode : public Node {
public:
    ShapeNode() = default;
    struct Line {
        Vec2 from;
        Vec2 to;
        Color4F color;
    };

    static ShapeNode* create();

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void clear() { lines_.clear(); }
    const std::vector<Line>& getLines() const { return lines_; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
    void describe(NodeDescription& out) const override;

private:

    std::vector<Line> lines_;
    CustomCommand command_;
};

}  // namespace engine
