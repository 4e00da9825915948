/*
 * Builds a node sized to the window; its position ignores the anchor point, which stays at the
 * centre.
 */
#include "2d/Layer.h"

#include "core/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Layer::init() {
    // The window size is read once, here.
    const ViewSize size = Director::getInstance().getWinSize();
    setContentSize(Size(size.width, size.height));
    return Node::init();
}

}  // namespace engine
