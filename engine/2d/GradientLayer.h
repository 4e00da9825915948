#pragma once
// A colour layer that blends from a start colour and opacity to an end colour
// and opacity along a direction (default (0, -1): start at the top, end at
// the bottom). The node's displayed opacity scales both opacities.
// GL thread only.

#include "2d/ColorLayer.h"

namespace engine {

class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(const Color4B& start, const Color4B& end);
    static GradientLayer* create(const Color4B& start, const Color4B& end, const Vec2& direction);

    bool initWithColors(const Color4B& start, const Color4B& end, const Vec2& direction);

    void setStartColor(const Color3B& color) { start_ = color; }
    const Color3B& getStartColor() const { return start_; }
    void setEndColor(const Color3B& color) { end_ = color; }
    const Color3B& getEndColor() const { return end_; }
    void setStartOpacity(uint8_t opacity) { startOpacity_ = opacity; }
    uint8_t getStartOpacity() const { return startOpacity_; }
    void setEndOpacity(uint8_t opacity) { endOpacity_ = opacity; }
    uint8_t getEndOpacity() const { return endOpacity_; }
    // A zero vector keeps the direction it had.
    void setVector(const Vec2& direction);
    const Vec2& getVector() const { return direction_; }

    // Corner colours: where each corner lies along the direction, from the
    // start colour (0) to the end colour (1).
    Quad buildQuad() const override;

    void describe(NodeDescription& out) const override;

private:
    GradientLayer() = default;

    Color3B start_;
    Color3B end_;
    uint8_t startOpacity_ = 255;
    uint8_t endOpacity_ = 255;
    Vec2 direction_ = Vec2(0, -1);
};

}  // namespace engine
