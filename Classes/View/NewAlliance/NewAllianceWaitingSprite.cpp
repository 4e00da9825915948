/*
 * Puts a waiting sprite on a node and animates it through a slot the caller keeps. The caller
 * stores what add or addOver returns and passes that slot to follow on each update, which turns
 * the sprite or removes it and nulls the slot. No state is held here, so the slot must not outlive
 * the sprite.
 */
#include "View/NewAlliance/NewAllianceWaitingSprite.h"

#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"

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
    // 350 becomes 380 and wraps to 20; exactly 360 is kept.
    float rotation = sprite->getRotation() + 30;
    while (rotation > 360) rotation -= 360;
    sprite->setRotation(rotation);
}

void remove(engine::Sprite*& sprite) {
    if (sprite == nullptr) return;
    sprite->removeFromParent();
    sprite = nullptr;
}

engine::Sprite* addOver(engine::Node* parent, bool halved) {
    if (parent == nullptr) return nullptr;
    // The parent's scale also applies to its children, so a parent at 0.5 shows the sprite at
    // 0.25.
    engine::Sprite* sprite = add(parent, parent->getScaleX(), parent->getScaleY());
    if (sprite != nullptr && halved) {
        sprite->setScaleX(sprite->getScaleX() / 2);
        sprite->setScaleY(sprite->getScaleY() / 2);
    }
    return sprite;
}

void follow(engine::Sprite*& sprite, bool waiting) {
    if (waiting) {
        turn(sprite);
    } else {
        remove(sprite);
    }
}

int64_t serverNow() {
    GameUser* user = GameUser::getInstance();
    return client_timestamp() + (user != nullptr ? user->getTimeDiff() : 0);
}

}  // namespace alliance_waiting
