/*
 * Supplies the waiting sprite and the clock for its timeouts. The caller keeps the sprite returned
 * by addOver() and passes that same pointer to turn() for each step, until turn() removes the
 * sprite and nulls the pointer.
 */
#include "View/NewAlliance/Help/NewAllianceHelpWaiting.h"

#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "2d/Sprite.h"
#include "ui/Widget.h"

namespace help_waiting {

int64_t now() { return client_timestamp() + GameUser::getInstance()->getTimeDiff(); }

engine::Sprite* addOver(engine::Widget* widget, bool halved) {
    if (widget == nullptr) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(NewAllianceHelpLayer::kWaitingFrame);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = widget->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->setScaleX(widget->getScaleX());
    sprite->setScaleY(widget->getScaleY());
    sprite->setLocalZOrder(NewAllianceHelpLayer::kWaitingZOrder);
    sprite->setVisible(true);
    widget->addChild(sprite);
    // Halving starts from the scale just copied from the widget: a widget at 0.8 gives a sprite at
    // 0.4 on that axis.
    if (halved) {
        sprite->setScaleX(sprite->getScaleX() / 2);
        sprite->setScaleY(sprite->getScaleY() / 2);
    }
    return sprite;
}

void turn(engine::Sprite*& sprite, bool waiting) {
    if (sprite == nullptr) return;
    if (!waiting) {
        sprite->removeFromParent();
        sprite = nullptr;
        return;
    }
    // Angles above 360 wrap, so 350 becomes 380 and then 20, while 330 becomes 360 and stays there
    // until the next step.
    float rotation = sprite->getRotation() + 30;
    while (rotation > 360) rotation -= 360;
    sprite->setRotation(rotation);
}

}  // namespace help_waiting
