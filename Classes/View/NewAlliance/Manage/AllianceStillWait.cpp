/*
 * Wraps a RequestWait and keeps a motionless frame on the host while it runs. start adds the frame
 * and then starts the inner wait; when that wait ends, the frame is hidden first and the owner's
 * callback runs after it.
 */
#include "View/NewAlliance/Manage/AllianceStillWait.h"

#include <utility>

#include "2d/Sprite.h"

AllianceStillWait::AllianceStillWait(float share) : share_(share) {
    wait_.setOnEnd([this](RequestWait::End end) {
        hide();
        // May free the owner, and this with it: nothing of this is used after.
        if (onEnd_) {
            // The copy keeps the callable alive while it runs, even if the call destroys onEnd_.
            const std::function<void(RequestWait::End)> onEnd = onEnd_;
            onEnd(end);
        }
    });
}

AllianceStillWait::~AllianceStillWait() { hide(); }

bool AllianceStillWait::start(engine::Node* host, const std::function<void()>& send) {
    if (wait_.isWaiting()) return false;
    hide();
    if (host != nullptr) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(RequestWait::kFrame)) {
            const engine::Size size = host->getContentSize();
            sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            // A host scale of 0.8 with a share of 0.5 gives 0.4.
            sprite->setScaleX(host->getScaleX() * share_);
            sprite->setScaleY(host->getScaleY() * share_);
            sprite->setLocalZOrder(RequestWait::kSpinnerZOrder);
            sprite->setVisible(true);
            host->addChild(sprite);
            sprite->retain();
            sprite_ = sprite;
        }
    }
    // A send that sent nothing has ended the wait, and the frame with it.
    return wait_.start(nullptr, send);
}

void AllianceStillWait::hide() {
    // The pointer is cleared first, so a second call does nothing and the retain from start is
    // released once.
    engine::Sprite* sprite = std::exchange(sprite_, nullptr);
    if (sprite == nullptr) return;
    sprite->removeFromParent();
    sprite->release();
}
