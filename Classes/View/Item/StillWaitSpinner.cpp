/*
 * Shows a centred wait frame on a host node and takes it off again. The pointer add returns
 * carries a reference of its own, so each sprite handed out needs one remove to be freed.
 */
#include "View/Item/StillWaitSpinner.h"

#include "2d/Sprite.h"
#include "View/RequestWait.h"

namespace still_wait_spinner {

engine::Sprite* add(engine::Node* host, float share) {
    if (host == nullptr) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(RequestWait::kFrame);
    if (sprite == nullptr) return nullptr;
    const engine::Size size = host->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->setScaleX(host->getScaleX() * share);
    sprite->setScaleY(host->getScaleY() * share);
    sprite->setLocalZOrder(RequestWait::kSpinnerZOrder);
    sprite->setVisible(true);
    host->addChild(sprite);
    // Held so that a host freed first leaves a sprite that is only forgotten.
    sprite->retain();
    return sprite;
}

void remove(engine::Sprite*& sprite) {
    if (sprite == nullptr) return;
    sprite->removeFromParent();
    sprite->release();
    // Clearing the caller's pointer makes a second remove do nothing instead of releasing twice.
    sprite = nullptr;
}

}  // namespace still_wait_spinner
