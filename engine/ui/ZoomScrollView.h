#pragma once
// A scroll view with zoom: a layer showing a window (the view size) onto a
// container node whose position is the content offset and whose scale is the
// zoom. One finger drags the container, a flick goes on decelerating, two
// fingers pinch the zoom between its limits; the offset and the zoom also move
// at once, over a duration, or together. The city and world maps build on it,
// and so does the table view.
//
// Nodes added to the view go into its container. The node's own content size
// is the view size (hit tests and the bounding box use it); setContentSize and
// getContentSize of the view are the container's size.
//
// Touches arrive through a one-by-one listener at the view's scene-graph
// priority; a touch is taken only inside the view rectangle and every
// clipping view above it. Claimed touches are not swallowed by default, so
// screen-level touch handling still hears them.
//
// Motion follows the director's frames: timed moves advance by each frame's
// dt, a fling moves its scroll distance once per frame and loses a share of
// it per frame. GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "2d/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;
class ZoomScrollView;

// Hears the view's moves and zooms. Not retained: it must outlive the view
// or be cleared first.
class ZoomScrollViewDelegate {
public:
    virtual ~ZoomScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ZoomScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ZoomScrollView* /*view*/) {}
};

class ZoomScrollView : public Layer {
public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

    // Seconds of an animated set of the offset or the zoom.
    static constexpr float kAnimationDuration = 0.15f;
    // Share of the scroll distance a fling keeps per frame, and the distance
    // (points per frame) at which it stops.
    static constexpr float kDeaccelerateRate = 0.95f;
    static constexpr float kDeaccelerateDistance = 1.0f;
    // A drag moves the container this much of the finger's way where it is
    // already past a bound (bounce on).
    static constexpr float kOverscrollFactor = 0.35f;
    // A finger has to travel this far (inches) before a drag moves anything.
    static constexpr float kDragStartInches = 7.0f / 160.0f;
    // With bounce on a fling may run this share of the view size past a bound.
    static constexpr float kBounceInsetRatio = 0.2f;
    // The zoom never goes below this, whatever the limits, so the container
    // keeps an inverse transform.
    static constexpr float kSmallestZoom = 0.01f;
    static constexpr float kDefaultViewSide = 200.0f;

    // A view of the default size, or of the given one, with a container of its
    // own or the given one (null when the size is not usable).
    static ZoomScrollView* create();
    static ZoomScrollView* create(const Size& viewSize, Node* container = nullptr);

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    ~ZoomScrollView() override;

    // The window onto the content, in the view's own space. A size that is not
    // finite and non-negative is refused (soft assertion).
    virtual void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    // Replaces the container (not null); the old one is removed with cleanup.
    void setContainer(Node* container);
    // The container's size (the content at zoom 1).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // With bounce off every plain offset is kept within the container bounds.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // Draws (records a scissor) and hit-tests only inside the view rectangle.
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    // Switching touch off forgets the touches under way.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    void setDelegate(ZoomScrollViewDelegate* delegate) { delegate_ = delegate; }
    ZoomScrollViewDelegate* getDelegate() const { return delegate_; }

    // Zoom. A new zoom keeps the content point under the pinch (or under the
    // view's centre when no finger is down) where it is; it is clamped to the
    // limits, widened by the overshoot margins while two fingers pinch.
    float getZoomScale() const;
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float seconds);
    void setMinScale(float scale);
    float getMinScale() const { return minScale_; }
    void setMaxScale(float scale);
    float getMaxScale() const { return maxScale_; }
    // The scale within [min, max] (the minimum wins when they cross).
    float clampZoomScale(float scale) const;
    // How far a pinch may take the zoom past its limits; the zoom springs back
    // when the pinch ends. Negative margins count as 0.
    void setZoomOvershoot(float belowMin, float aboveMax);
    float getZoomOvershootBelow() const { return overshootBelow_; }
    float getZoomOvershootAbove() const { return overshootAbove_; }
    // A timed zoom (alone or with an offset move) is running.
    bool isZoomAnimating() const;

    // Offset: the container's position.
    Vec2 getContentOffset() const;
    // Animated: a timed move of kAnimationDuration. Plain: with bounce off the
    // offset is first kept within [min, max] container offset (the minimum
    // wins when the content is smaller than the view). A non-finite offset is
    // refused (soft assertion).
    virtual void setContentOffset(const Vec2& offset, bool animated = false);
    // A straight move over the duration (at once when it is not above 0); with
    // bounce off the target is kept within bounds as above. It replaces a
    // timed move under way (whose completion is dropped).
    virtual void setContentOffsetInDuration(const Vec2& offset, float seconds);
    // Moves and zooms together over the duration, the zoom clamped to the
    // limits, the offset taken as given; then runs the completion (if any).
    virtual void setContentOffsetAndZoomScaleInDuration(const Vec2& offset, float scale, float seconds,
                                                        std::function<void()> completion);
    // Bounds of the offset at the container's current scale: the content's
    // far edges at the view's far edges, its near edges at the view's.
    virtual Vec2 minContainerOffset();
    virtual Vec2 maxContainerOffset();
    // Brings the container back within [min, max] container offset.
    void relocateContainer(bool animated);
    // A timed offset move (alone or with a zoom) is running.
    bool isOffsetAnimating() const;

    // Touch state.
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // A finger has moved the view, a fling decelerates or a timed move runs.
    virtual bool isMoving() const;
    const std::vector<Touch*>& getTouches() const { return touches_; }
    // The last finger point (one finger) or the pinch's centre, view space.
    const Vec2& getTouchPoint() const { return touchPoint_; }
    // The fingers' distance when the pinch began, container space.
    float getTouchLength() const { return touchLength_; }
    // The last drag step; a fling moves it once per frame.
    const Vec2& getScrollDistance() const { return scrollDistance_; }

    // Fling deceleration, scheduled when a drag ends after moving.
    virtual void scheduleDeaccelerateScrolling();
    virtual void unscheduleDeaccelerateScrolling();
    virtual bool isDeaccelerateScrollingScheduled() const;
    // One step: move by the scroll distance, keep the rate of it, stop (and
    // relocate, animated) when it is at most the stop distance on both axes or
    // every axis the direction allows stands at or past a bound.
    virtual void deaccelerateScrolling(float dt);
    virtual float getScrollDeaccelerateRate() const { return kDeaccelerateRate; }
    virtual float getScrollDeaccelerateDistance() const { return kDeaccelerateDistance; }

    // Touch handlers of the view's listener.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Whether a world point lies in the view rectangle (edges included) and
    // in every clipping view or clip-rect node above the view.
    bool containsWorldPoint(const Vec2& worldPoint) const;
    // Whether a world point is shown through every clipping view and clip-rect
    // node from the node up (the node itself included): the hit-test rule for
    // nodes inside scroll views.
    static bool isWorldPointShown(const Node* node, const Vec2& worldPoint);

    using Layer::addChild;
    void addChild(Node* child, int localZ) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
               const NodeFilter& filter) override;
    void onExit() override;
    void cleanup() override;
    void describe(NodeDescription& out) const override;

protected:
    ZoomScrollView();

    // After every change of the offset or the zoom, before the delegate hears.
    virtual void onContainerMoved() {}
    // Puts the container at the offset as it is, then tells the hooks.
    void applyContentOffset(const Vec2& offset);
    // Per axis max(lo, min(value, hi)): the low bound wins when they cross.
    static Vec2 clampOffset(const Vec2& offset, const Vec2& lo, const Vec2& hi);
    bool allowsHorizontal() const { return direction_ == Direction::Horizontal || direction_ == Direction::Both; }
    bool allowsVertical() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }
    bool isPinching() const { return touches_.size() == 2 && !dragging_; }
    // The bounds a fling may reach with bounce on: the container bounds
    // widened by kBounceInsetRatio of the view size.
    Vec2 minBounceOffset();
    Vec2 maxBounceOffset();
    // View points as inches on the GL view's screen (its scale and density).
    float pointsToInches(float points) const;
    // Forgets every touch under way (retained ones released), then tells
    // onTouchesDropped.
    void dropTouches();
    // Lets go of a touch that is down; a pinch it ended springs the zoom back.
    void liftTouch(std::vector<Touch*>::iterator found);
    // The gesture under way ended without its touches' end (touch switched
    // off, the view left the stage).
    virtual void onTouchesDropped() {}

    Node* container_ = nullptr;
    Size viewSize_;
    std::vector<Touch*> touches_;  // retained while down, at most two
    Vec2 touchPoint_;
    float touchLength_ = 0;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 scrollDistance_;

private:
    struct Motion {
        bool active = false;
        double elapsed = 0;
        float duration = 0;
        Vec2 fromOffset, toOffset;
        float fromZoom = 1, toZoom = 1;
        bool moveOffset = false;  // false: a zoom alone, about the centre
        std::function<void()> completion;
    };
    float zoomLowerLimit() const;
    float zoomUpperLimit() const;
    void startMotion(Motion& motion);
    void stepMotions(float dt);
    // Sets the zoom as given (no limits but the smallest zoom), keeping the
    // centre point in place.
    void applyZoom(float zoom);
    void springBackZoom(bool animated);
    void notifyZoomed();
    bool isShownWithAncestors() const;

    EventListenerTouchOneByOne* listener_ = nullptr;
    ZoomScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    float minScale_ = 1;
    float maxScale_ = 1;
    float overshootBelow_ = 0;
    float overshootAbove_ = 0;
    Motion offsetMotion_;
    Motion zoomMotion_;
};

}  // namespace engine
