/*
 * Routes each touch of a screen between the screen's own click and the nodes of its chain. A press
 * or move passes a gate, then blocking widgets and the screen's own busy state, before the nodes
 * get it. A release picks an order by guide and busy state: screen only, nodes only, or screen
 * first and then nodes. The press point kept from touchesBegan is what touchesEnded measures the
 * release against.
 */
#include "View/TouchChainMiddleLayer.h"

#include "Constants/ui/ui.h"
#include "View/TouchChainTap.h"
#include "View/ViewConstants.h"
#include "core/Director.h"
#include "core/Touch.h"

TouchChainMiddleLayer::TouchChainMiddleLayer() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    visibleSize = engine::Size(size.width, size.height);
    touchChainEnabled = true;
}

// Exactly one touch passes: with two fingers down size() is 2, so press, move and release all
// return false.
bool TouchChainMiddleLayer::passesGate(const Touches& touches) {
    return touchChainEnabled && isVisible() && touches.size() == 1 && touches.front() != nullptr;
}

bool TouchChainMiddleLayer::isOnBlockingWidget(engine::Touch* touch) {
    for (engine::Widget* widget : blockingWidgets) {
        if (ui_is_clicked(widget, touch)) return true;
    }
    return false;
}

// Asks the self states only; with a child's included, a busy child would be cut off from its own
// touches.
bool TouchChainMiddleLayer::isSelfBusy() {
    return isSelfWindowShowing() || isSelfMoving() || isSelfScaling() || isSelfRequesting();
}

bool TouchChainMiddleLayer::touchesBegan(const Touches& touches, engine::Event* event) {
    if (!passesGate(touches)) return false;
    engine::Touch* touch = touches.front();
    touchBeganPoint = touch->getLocation();
    // True claims the touch although no node has seen it.
    if (isOnBlockingWidget(touch) || isSelfBusy()) return true;
    return chainTouchesBegan(touches, event);
}

bool TouchChainMiddleLayer::touchesMoved(const Touches& touches, engine::Event* event) {
    if (!passesGate(touches)) return false;
    if (isOnBlockingWidget(touches.front()) || isSelfBusy()) return true;
    return chainTouchesMoved(touches, event);
}

bool TouchChainMiddleLayer::touchesEnded(const Touches& touches, engine::Event* event) {
    // Copied and reset before the gate, so a refused release leaves no old point behind.
    const engine::Vec2 pressed = touchBeganPoint;
    touchBeganPoint = engine::Vec2();
    if (!passesGate(touches)) return false;
    engine::Touch* touch = touches.front();
    const bool far = touch_chain::isFarRelease(pressed, touch->getLocation());
    // The qualified call asks about this screen's own guide only; a node's guide is handled
    // further down.
    if (TouchChainNode::isInGuide()) {
        if (far) return false;
        return touch_chain::tutorialTap(*this, touch);
    }
    // The screen keeps the release while it is busy itself.
    if (isSelfBusy()) {
        // The click's result is dropped, as the release is consumed either way.
        if (!far) onClickWrapper(touch);
        return true;
    }
    // A node in one of these states gets the release alone, without the screen's own click.
    if (isChildInGuide() || isChildWindowShowing() || isChildAnimationShowing()) {
        return chainTouchesEnded(touches, event);
    }
    // The nodes get the release after a drag or when the screen declines the click.
    if (!far && onClickWrapper(touch)) return true;
    return chainTouchesEnded(touches, event);
}

// No gate here: a cancel reaches the nodes even when the screen is hidden or disabled.
bool TouchChainMiddleLayer::touchesCancelled(const Touches& touches, engine::Event* event) {
    touchBeganPoint = engine::Vec2();
    return chainTouchesCancelled(touches, event);
}

bool TouchChainMiddleLayer::isWindowShowing() { return isSelfWindowShowing() || isChildWindowShowing(); }
bool TouchChainMiddleLayer::isMoving() { return isSelfMoving() || isChildMoving(); }
bool TouchChainMiddleLayer::isScaling() { return isSelfScaling() || isChildScaling(); }
bool TouchChainMiddleLayer::isRequesting() { return isSelfRequesting() || isChildRequesting(); }
bool TouchChainMiddleLayer::isSelfWindowShowing() { return false; }
bool TouchChainMiddleLayer::isSelfMoving() { return false; }
bool TouchChainMiddleLayer::isSelfScaling() { return false; }
bool TouchChainMiddleLayer::isSelfRequesting() { return false; }

void TouchChainMiddleLayer::onShow() {
    TouchChainNode::onShow();
    // Walks a snapshot, not the live chain, since a hook may change the chain meanwhile.
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        if (node != nullptr) node->onShow();
    }
}

void TouchChainMiddleLayer::onHide() {
    TouchChainNode::onHide();
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        if (node != nullptr) node->onHide();
    }
}

bool TouchChainMiddleLayer::getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) {
    // The nodes are asked only when the screen has no button of its own to give.
    return TouchChainNode::getUIButtonInfo(position, size, align) || getChildUIButtonInfo(position, size, align);
}

bool TouchChainMiddleLayer::isInGuide() { return TouchChainNode::isInGuide() || isChildInGuide(); }

bool TouchChainMiddleLayer::isChildInGuide() {
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        if (node != nullptr && node->isInGuide()) return true;
    }
    return false;
}

bool TouchChainMiddleLayer::onChildGuideClick(engine::Touch* touch) {
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        // The first node to accept the click ends the walk.
        if (node != nullptr && node->onGuideClick(touch)) return true;
    }
    return false;
}

int32_t TouchChainMiddleLayer::getOnClickEffect() { return UI_CLICK_SOUND_ID; }

bool TouchChainMiddleLayer::onClickWrapper(engine::Touch* touch) {
    return touch_chain::clickWithSound(*this, touch);
}
