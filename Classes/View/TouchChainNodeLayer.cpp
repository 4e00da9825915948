/*
 * Turns a press and release into a tap for a plain screen. touchesBegan stores the press point and
 * touchesEnded consumes it, then filters out drags, pinches and far releases before the tap goes
 * to onClick or, during a tutorial step for this node, to the tutorial. A cancel forgets the
 * press.
 */
#include "View/TouchChainNodeLayer.h"

#include "View/TouchChainTap.h"
#include "View/ViewConstants.h"
#include "core/Director.h"
#include "core/Touch.h"

TouchChainNodeLayer::TouchChainNodeLayer() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    visibleSize = engine::Size(size.width, size.height);
    touchChainEnabled = true;
}

int32_t TouchChainNodeLayer::getOnClickEffect() { return UI_CLICK_SOUND_ID; }

bool TouchChainNodeLayer::onClickWrapper(engine::Touch* touch) {
    return touch_chain::clickWithSound(*this, touch);
}

bool TouchChainNodeLayer::touchesBegan(const Touches& touches, engine::Event*) {
    if (!isVisible()) return false;
    // A multi-touch press leaves the earlier point as it was.
    if (touches.size() == 1 && touches.front() != nullptr) touchBeganPoint = touches.front()->getLocation();
    return isWindowShowing();
}

bool TouchChainNodeLayer::touchesMoved(const Touches&, engine::Event*) { return isVisible() && isWindowShowing(); }

bool TouchChainNodeLayer::touchesEnded(const Touches& touches, engine::Event*) {
    // Copied and cleared before the first return, so that a rejected release cannot leave its
    // press point behind for the next one.
    const engine::Vec2 pressed = touchBeganPoint;
    touchBeganPoint = engine::Vec2();
    if (!touchChainEnabled || !isVisible() || touches.size() != 1 || touches.front() == nullptr) return false;
    engine::Touch* touch = touches.front();
    // The release ends a drag or a pinch, not a tap.
    if (isMoving() || isScaling()) return true;
    if (touch_chain::isFarRelease(pressed, touch->getLocation())) return false;
    if (!isInGuide()) return onClickWrapper(touch);
    return touch_chain::tutorialTap(*this, touch);
}

bool TouchChainNodeLayer::touchesCancelled(const Touches&, engine::Event*) {
    touchBeganPoint = engine::Vec2();
    return false;
}
