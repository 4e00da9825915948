/*
 * Gives each corner of the layer's quad its own colour, and blending between the corners paints
 * the gradient. ColorLayer::draw reaches buildQuad through the virtual call, so drawing needs no
 * override here. The two end colours and opacities are kept apart from the node's own colour, and
 * they are read afresh for each quad.
 */
#include "2d/GradientLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Rounds to the nearest value: from 0 to 255 at t = 0.5 is 127.5, which becomes 128.
uint8_t mix(float from, float to, float t) {
    const float v = from + (to - from) * t;
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}
}  // namespace

GradientLayer* GradientLayer::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0, -1));
}

GradientLayer* GradientLayer::create(const Color4B& start, const Color4B& end, const Vec2& direction) {
    auto* layer = new GradientLayer();
    if (!layer->initWithColors(start, end, direction)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GradientLayer::initWithColors(const Color4B& start, const Color4B& end, const Vec2& direction) {
    start_ = Color3B(start.r, start.g, start.b);
    end_ = Color3B(end.r, end.g, end.b);
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    setVector(direction);
    // Has to come before the colour and opacity are set, because the base init makes the node
    // black with opacity 0.
    if (!ColorLayer::init()) return false;
    // The node's own colour stays white and opaque: its displayed opacity scales the gradient.
    setColor(Color3B::white());
    setOpacity(255);
    return true;
}

void GradientLayer::setVector(const Vec2& direction) {
    // A zero direction would make buildQuad divide by a length of 0.
    if (direction.x == 0 && direction.y == 0) return;
    direction_ = direction;
}

Quad GradientLayer::buildQuad() const {
    Quad quad = ColorLayer::buildQuad();
    const float length = std::sqrt(direction_.x * direction_.x + direction_.y * direction_.y);
    const Vec2 u(direction_.x / length, direction_.y / length);
    // Corners relative to the centre, in a unit square, projected on the direction.
    auto along = [&u](float cx, float cy) { return cx * u.x + cy * u.y; };
    // The largest projection of any corner. Opposite corners differ only in sign, so two of the
    // four are enough. Dividing by it puts the outermost corners at exactly 0 and 1: for direction
    // (1, 1) the bottom left gets 0, the top right 1 and the other two 0.5. The square ignores the
    // layer's proportions, so this holds for a wide layer too.
    const float reach = std::max(std::fabs(along(0.5f, 0.5f)), std::fabs(along(0.5f, -0.5f)));
    const float opacityScale = static_cast<float>(getDisplayedOpacity()) / 255.0f;
    auto colorAt = [&](float cx, float cy) {
        const float t = reach > 0 ? (along(cx, cy) / reach + 1.0f) / 2.0f : 0.0f;
        // Only the opacities are scaled: a start opacity of 200 under a displayed opacity of 128
        // gives about 100.
        return Color4B(mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t),
                       mix(startOpacity_ * opacityScale, endOpacity_ * opacityScale, t));
    };
    quad.bl.color = colorAt(-0.5f, -0.5f);
    quad.br.color = colorAt(0.5f, -0.5f);
    quad.tl.color = colorAt(-0.5f, 0.5f);
    quad.tr.color = colorAt(0.5f, 0.5f);
    return quad;
}

void GradientLayer::describe(NodeDescription& out) const {
    // Goes past ColorLayer::describe, whose colour field would show the node's own colour and not
    // the gradient.
    Node::describe(out);
    out.fields.emplace_back("start", "(" + std::to_string(start_.r) + "," + std::to_string(start_.g) + "," +
                                         std::to_string(start_.b) + "," + std::to_string(startOpacity_) + ")");
    out.fields.emplace_back("end", "(" + std::to_string(end_.r) + "," + std::to_string(end_.g) + "," +
                                       std::to_string(end_.b) + "," + std::to_string(endOpacity_) + ")");
    out.fields.emplace_back("vector", "(" + formatDumpNumber(direction_.x) + "," + formatDumpNumber(direction_.y) + ")");
}

}  // namespace engine
