#pragma once
// The tutorial's veil with a rectangular hole: the hole's corners "rect_min"
// and "rect_max" (window coordinates) and the veil's darkness "rect_factor".
// A target of size (w, h) centred at (x, y) has the corners
// (x - w / 2, y - h / 2) and (x + w / 2, y + h / 2).
// GL thread only; no lock.

#include "View/ShaderNode.h"

class ShaderNodeRectHole : public ShaderNode {
public:
    static constexpr const char* kVertexFile = "shaders/rectHole.vsh";
    static constexpr const char* kFragmentFile = "shaders/rectHole.fsh";

    // Autoreleased; null when it cannot be made.
    static ShaderNodeRectHole* create();

    ShaderNodeRectHole() = default;
    bool init() override;

    // Each stored; sent to the program only while the node has a program state.
    void setRectMin(const engine::Vec2& point);
    void setRectMax(const engine::Vec2& point);
    void setFactor(float factor);
    const engine::Vec2& getRectMin() const { return rectMin; }
    const engine::Vec2& getRectMax() const { return rectMax; }
    float getFactor() const { return rectFactor; }

private:
    engine::Vec2 rectMin;
    engine::Vec2 rectMax;
    float rectFactor = 0;
};
