/*
 * Fills a rectangle with one colour by way of a single quad command. The factories all end in
 * initWithColor, which splits the colour into the node's colour and opacity and sets the content
 * size. draw asks buildQuad for the corners at each call, so later changes of size or colour need
 * no further step, and a subclass can change the picture by overriding buildQuad alone.
 */
#include "2d/ColorLayer.h"

#include "core/Director.h"
#include "core/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create() {
    auto* layer = new ColorLayer();
    if (!layer->init()) {
        // The layer is not in the autorelease pool yet, so a failed init has to delete it here.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ColorLayer* ColorLayer::create(const Color4B& color) {
    const ViewSize size = Director::getInstance().getWinSize();
    return create(color, size.width, size.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* layer = new ColorLayer();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ColorLayer::init() {
    const ViewSize size = Director::getInstance().getWinSize();
    // Alpha 0 gives a layer that covers the window but shows nothing until its opacity is raised.
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }

void ColorLayer::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

void ColorLayer::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

Quad ColorLayer::buildQuad() const {
    const Size& size = getContentSize();
    // These are the displayed values, while describe prints the node's own colour and opacity.
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    Quad quad;
    quad.bl = QuadVertex{Vec2(0, 0), color, Vec2(0, 0)};
    quad.br = QuadVertex{Vec2(size.width, 0), color, Vec2(1, 0)};
    quad.tl = QuadVertex{Vec2(0, size.height), color, Vec2(0, 1)};
    quad.tr = QuadVertex{Vec2(size.width, size.height), color, Vec2(1, 1)};
    return quad;
}

void ColorLayer::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (!renderer) return;
    const Quad quad = buildQuad();
    // The renderer is handed the address of this command, so it is a member that outlives the call
    // and is filled anew for each draw.
    command_.init(kDrawCommandOrder, nullptr, getProgramState(), blend_, &quad, 1, transform, flags);
    renderer->addCommand(&command_);
}

void ColorLayer::describe(NodeDescription& out) const {
    Layer::describe(out);
    const Color3B& c = getColor();
    out.fields.emplace_back("color", "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                                         std::to_string(c.b) + "," + std::to_string(getOpacity()) + ")");
}

}  // namespace engine
