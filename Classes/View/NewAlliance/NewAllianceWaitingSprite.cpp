#include "View/NewAlliance/NewAllianceWaitingSprite.h"

#include "2d/Sprite.h"

namespace alliance_waiting {

engine::Sprite* add(engine::Node* parent, float scaleX, float scaleY) {
    if (parent == nullptr) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kFrame);
    if (sprite == nullptr) return nullptr;
    const engine::Size size = parent->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setLocalZOrder(kZOrder);
    sprite->setVisible(true);
    parent->addChild(sprite);
    return sprite;
}

void turn(engine::Sprite* sprite) {
    if (sprite == nullptr) return;
    float rotation = sprite->getRotation() + 30;
    while (rotation > 360) rotation -= 360;
    sprite->setRotation(rotation);
}

void remove(engine::Sprite*& sprite) {
    if (sprite == nullptr) return;
    sprite->removeFromParent();
    sprite = nullptr;
}

}  // namespace alliance_waiting
