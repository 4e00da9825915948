#include "View/ScreenParts.h"

#include "2d/ColorLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Geometry.h"
#include "core/Director.h"

namespace screen_parts {

engine::Size screenSize() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

engine::ColorLayer* addMask(engine::Node* parent, const engine::Size& size, int zOrder) {
    engine::ColorLayer* mask = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 175), size.width, size.height);
    if (mask == nullptr || parent == nullptr) return mask;
    mask->setAnchorPoint(engine::Vec2(0, 0));
    mask->setPosition(engine::Vec2(0, 0));
    mask->setVisible(false);
    parent->addChild(mask, zOrder);
    return mask;
}

void addList(TouchChainMiddleLayer* screen, TouchChainNode* list, const engine::Size& size) {
    if (screen == nullptr || list == nullptr) return;
    list->setAnchorPoint(engine::Vec2(0, 0));
    list->setPosition(engine::Vec2(0, 0));
    list->setContentSize(size);
    list->setLocalZOrder(400);
    list->setTouchChainPriority(400);
    list->setVisible(true);
    list->setTouchChainEnabled(true);
    screen->addChild(list);
    screen->addTouchChainNode(list);
}

}  // namespace screen_parts
