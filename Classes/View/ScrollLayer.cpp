/*
 * Joins a vertical scroll view to a touch-chain layer, so that a gesture is told apart as a scroll
 * or a tap. The scroll view moves a container node, and actualHeight carries the height of the
 * whole list with both borders included. layOutBetweenBorders sets the borders, and resize lays
 * the container out from actualHeight, so that height has to be set before resize is called.
 * During a gesture touchesBegan records the press, touchesMoved notes in scrolledByTouch that the
 * view is moving by itself, and touchesEnded uses both to decide whether the click runs.
 */
#include "View/ScrollLayer.h"

#include <new>

#include "View/TouchChainTap.h"
#include "View/ViewConstants.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "ui/ScrollView.h"

OptimizedSprite* OptimizedSprite::create() {
    auto* sprite = new (std::nothrow) OptimizedSprite();
    if (sprite == nullptr || !sprite->init()) {
        // Nothing else holds the sprite yet, so a failed init is deleted directly; after a failed
        // allocation the delete gets null and does nothing.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void OptimizedSprite::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
                            uint32_t parentFlags, const engine::NodeFilter& filter) {
    // Names the Node version explicitly, so a visit of the Sprite class is bypassed.
    engine::Node::visit(renderer, parentTransform, parentFlags, filter);
}

namespace scroll_tap {

bool handleTap(TouchChainNode* node, engine::Touch* touch, const std::function<bool()>& click) {
    if (!node->isInGuide()) return click();
    return touch_chain::tutorialTap(*node, touch, click);
}

bool gateHolds(TouchChainNode* node, bool enabled, const TouchChainNode::Touches& touches) {
    // The size is tested before front() is read, because front() on an empty list is undefined.
    return enabled && node->isVisible() && touches.size() == 1 && touches.front() != nullptr;
}

}  // namespace scroll_tap

ScrollLayer::ScrollLayer() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    viewWidth = size.width;
    viewHeight = size.height;
    actualHeight = size.height;
    touchChainEnabled = true;

    scrollView = engine::ScrollView::create();
    if (scrollView != nullptr) {
        scrollView->setDirection(engine::ScrollView::Direction::Vertical);
        scrollView->setLayoutType(engine::Layout::Type::Vertical);
        scrollView->setEnabled(true);
        scrollView->setTouchEnabled(true);
        // The scroll view doesn't consume the touches it scrolls by, so other listeners can still
        // receive them.
        scrollView->setSwallowTouches(false);
        scrollView->setBounceEnabled(true);
        scrollView->setInertiaScrollEnabled(true);
        scrollView->setContentSize(engine::Size(viewWidth, viewHeight));
        scrollView->setInnerContainerSize(engine::Size(viewWidth, viewHeight));
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(0, 0);
        scrollView->setLocalZOrder(400);
        scrollView->setVisible(true);
        addChild(scrollView);
    }
    container = OptimizedSprite::create();
    if (container != nullptr) {
        container->setContentSize(engine::Size(viewWidth, viewHeight));
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(0, 0);
        container->setLocalZOrder(400);
        container->setVisible(true);
        if (scrollView != nullptr) scrollView->addChild(container, 400);
    }
}

// The scene graph releases the scroll widget and the container.
ScrollLayer::~ScrollLayer() {
    scrollView = nullptr;
    container = nullptr;
}

float ScrollLayer::getActualHeight() { return actualHeight; }

void ScrollLayer::jumpToTop() {
    if (scrollView != nullptr) scrollView->jumpToTop();
}

void ScrollLayer::jumpToBottom() {
    if (scrollView != nullptr) scrollView->jumpToBottom();
}

int32_t ScrollLayer::getOnClickEffect() { return UI_CLICK_SOUND_ID; }

void ScrollLayer::checkProperties() {
    // The comparisons are negated so that a NaN is logged too: it fails every test of being above
    // 0.
    if (!(viewWidth > 0) || !(viewHeight > 0) || !(actualHeight > 0) || !(topBorder + bottomBorder > 0)) {
        ::engine::Log::assertion(__FILE__, "checkProperties", __LINE__);
    }
}

void ScrollLayer::resize() {
    checkProperties();
    if (scrollView == nullptr || container == nullptr) return;
    // actualHeight includes both borders, so the band is taken off to get the height of the rows'
    // area. With a view of 1000 and borders of 100 and 50, the band is 150 and the visible area
    // 850.
    const float band = topBorder + bottomBorder;
    if (actualHeight < viewHeight) {
        // The content fits: rows from the top, no bounce.
        container->setContentSize(engine::Size(viewWidth, viewHeight - band));
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(0, 0);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(0, bottomBorder);
        scrollView->setInnerContainerSize(engine::Size(viewWidth, viewHeight - band));
        scrollView->setBounceEnabled(false);
    } else {
        const float h = actualHeight;
        container->setContentSize(engine::Size(viewWidth, h - band));
        // The offset is the part of the list that doesn't fit. For an actualHeight of 1500 in a
        // view of 1000 the container is 1350 high with a band of 150, and sits at y 500. A list
        // exactly as high as the view also comes here, with offset 0 and the bounce on.
        container->setPosition(0, h - viewHeight);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(0, bottomBorder);
        scrollView->setInnerContainerSize(engine::Size(viewWidth, h - band));
        scrollView->setBounceEnabled(true);
    }
}

bool ScrollLayer::isMoving() {
    // A gesture marked as a scroll still counts as movement after the view itself has come to
    // rest, until its release or cancel clears the mark.
    if (scrolledByTouch) return true;
    return scrollView != nullptr && (scrollView->isAutoScrolling() || scrollView->isBouncingBack());
}

bool ScrollLayer::onClickWrapper(engine::Touch* touch) {
    return touch_chain::clickWithSound(*this, touch);
}

bool ScrollLayer::touchesBegan(const Touches& touches, engine::Event*) {
    if (scroll_tap::gateHolds(this, touchChainEnabled, touches)) {
        touchBeganPoint = touches.front()->getLocation();
    } else {
        scrolledByTouch = false;
    }
    return false;
}

bool ScrollLayer::touchesMoved(const Touches& touches, engine::Event*) {
    if (!scroll_tap::gateHolds(this, touchChainEnabled, touches)) {
        scrolledByTouch = false;
        return false;
    }
    // The mark is set while the view still moves, since by the time of the release it may have
    // stopped and would look like a list at rest.
    if (scrollView != nullptr && (scrollView->isAutoScrolling() || scrollView->isBouncingBack())) {
        scrolledByTouch = true;
        return true;
    }
    return false;
}

bool ScrollLayer::touchesEnded(const Touches& touches, engine::Event*) {
    // The press point is copied and cleared before the first return, so no later gesture is
    // measured from this one's press.
    const engine::Vec2 pressed = touchBeganPoint;
    touchBeganPoint = engine::Vec2();
    if (!scroll_tap::gateHolds(this, touchChainEnabled, touches)) return false;
    // This test comes before the distance test: a scroll that ends close to its press would
    // otherwise pass as a tap.
    if (scrolledByTouch) {
        scrolledByTouch = false;
        return true;
    }
    engine::Touch* touch = touches.front();
    if (touch_chain::isFarRelease(pressed, touch->getLocation())) return false;
    // The click is handed over as a function, so in a guide step the tutorial's filter decides
    // whether it runs at all, sound included.
    return scroll_tap::handleTap(this, touch, [this, touch] { return onClickWrapper(touch); });
}

// Reports whether the gesture had scrolled and runs no click.
bool ScrollLayer::touchesCancelled(const Touches& touches, engine::Event*) {
    touchBeganPoint = engine::Vec2();
    if (!scroll_tap::gateHolds(this, touchChainEnabled, touches)) return false;
    const bool scrolled = scrolledByTouch;
    scrolledByTouch = false;
    return scrolled;
}

void ScrollLayer::layOutBetweenBorders(float top, float bottom) {
    topBorder = top;
    bottomBorder = bottom;
    const engine::Size size(viewWidth, viewHeight - topBorder - bottomBorder);
    setContentSize(size);
    if (scrollView != nullptr) {
        scrollView->setContentSize(size);
        scrollView->setInnerContainerSize(size);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, bottomBorder));
        scrollView->setVisible(true);
    }
    if (container != nullptr) {
        container->setContentSize(size);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    // The list starts with no rows, only its borders. With borders of 100 and 50 this is 150;
    // adding 1350 of rows gives the 1500 that resize expects, since it takes the same 150 off
    // again.
    actualHeight = topBorder + bottomBorder;
}
