/*
 * Turns touch events from two routes, the layout's own handlers and interceptTouchEvent, into
 * press, move and release calls for the subclass. tracked_ names the one touch that counts and
 * viaChild_ which route owns it, so an event arriving by the other route does not drive the drag
 * twice. Following starts in track, which retains the touch, and ends in untrack, which releases
 * it and resets both flags.
 */
#include "ui/DragLayout.h"

#include <cmath>

#include "core/Touch.h"
#include "ui/WidgetHold.h"

namespace engine {

DragLayout::~DragLayout() {
    if (tracked_) tracked_->release();
}

void DragLayout::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void DragLayout::onExit() {
    unscheduleUpdate();
    untrack();
    // Leaving the stage does not call handleRelease, so the drag flag is cleared here.
    dragging_ = false;
    Layout::onExit();
}

void DragLayout::track(Touch* touch) {
    if (touch == tracked_) return;
    touch->retain();
    if (tracked_) tracked_->release();
    tracked_ = touch;
}

void DragLayout::untrack() {
    if (tracked_) tracked_->release();
    tracked_ = nullptr;
    viaChild_ = false;
    childFocusCancelled_ = false;
}

bool DragLayout::onTouchBegan(Touch* touch, Event* event) {
    if (touch == tracked_) return false;  // a child passed it on already
    WidgetHold hold(this);
    const bool claimed = Layout::onTouchBegan(touch, event);
    if (claimed) {
        track(touch);
        viaChild_ = false;
        childFocusCancelled_ = false;
        // The flags are set before this call, so the subclass's press code runs with the touch
        // already followed.
        handlePress(touch);
    }
    return claimed;
}

void DragLayout::onTouchMoved(Touch* touch, Event* event) {
    WidgetHold hold(this);
    Layout::onTouchMoved(touch, event);
    if (touch == tracked_ && !viaChild_) handleMove(touch);
}

void DragLayout::onTouchEnded(Touch* touch, Event* event) {
    WidgetHold hold(this);
    Layout::onTouchEnded(touch, event);
    if (touch == tracked_ && !viaChild_) {
        // The release handler runs before untrack, while the layout still holds its reference to
        // the touch.
        handleRelease(touch);
        untrack();
    }
}

void DragLayout::onTouchCancelled(Touch* touch, Event* event) {
    WidgetHold hold(this);
    Layout::onTouchCancelled(touch, event);
    if (touch == tracked_ && !viaChild_) {
        handleRelease(touch);
        untrack();
    }
}

void DragLayout::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // A layout that is disabled or has touch turned off does not follow the touch and leaves the
    // event to the base class.
    if (!isEnabled() || !isTouchEnabled() || !touch || !sender) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    WidgetHold hold(this);
    switch (type) {
        case TouchEventType::Began:
            if (touch == tracked_) return;
            track(touch);
            viaChild_ = true;
            childFocusCancelled_ = false;
            handlePress(touch);
            break;
        case TouchEventType::Moved: {
            if (touch != tracked_ || !viaChild_) return;
            // Once past the offset the flag stays set until the touch ends, so moving back near
            // the start keeps dragging.
            if (!childFocusCancelled_) {
                const Vec2 start = sender->getTouchBeganPosition();
                const Vec2 now = touch->getLocation();
                const float dx = now.x - start.x, dy = now.y - start.y;
                // The distance is measured from where the child's touch began and must exceed the
                // offset: with 5 points, a move of (3, 4) is still held, while (4, 4), about 5.66,
                // drags.
                childFocusCancelled_ = std::sqrt(dx * dx + dy * dy) > childFocusCancelOffset_;
            }
            if (childFocusCancelled_) {
                sender->setHighlighted(false);
                handleMove(touch);
            } else {
                handleHeldMove(touch);
            }
            break;
        }
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            if (touch != tracked_ || !viaChild_) return;
            handleRelease(touch);
            untrack();
            break;
    }
}

void DragLayout::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    // Only the setting is copied; the followed touch and its flags belong to each instance.
    if (const auto* view = dynamic_cast<const DragLayout*>(model)) childFocusCancelOffset_ = view->childFocusCancelOffset_;
}

}  // namespace engine
