#pragma once
// A scrolling panel: a view box (the widget's own size, clipping on by
// default) over an inner container that holds the content; children added to
// the scroll view go into the inner container. The container is never smaller
// than the view; its position is the scroll offset, from (view - container)
// (the top, or the right end) to 0 (the bottom, or the left end) on each axis
// the direction allows.
//
// Motion follows the clock, stepped by the director's frames (the view's
// per-frame update runs while it is on the stage):
// - A drag (a touch claimed by the view, or one a child passed on through
//   interceptTouchEvent once it has moved farther than the child-focus cancel
//   offset, which also takes the child's highlight) moves the container with
//   the finger; with bounce on it may go past the ends (at most one view
//   size), without it stops at them.
// - On release past an end with bounce on, the container bounces back to the
//   end over kBounceDuration (isBouncingBack). Otherwise, with inertia on and
//   a release speed of at least kMinFlingSpeed (measured over the last
//   kVelocityWindow of the drag), it glides on, slowing by kDeceleration
//   (ten times faster past an end), until it stops (isAutoScrolling while its
//   speed is above 0); past an end it then bounces back; without bounce it
//   stops at the end.
// - Timed scrolls (scrollTo...) are automatic scrolls too; jumps (jumpTo...)
//   are immediate and stop any motion. A new touch stops any motion.
//
// GL thread only.

#include <cstdint>
#include <deque>

#include "ui/DragLayout.h"

namespace engine {

class ScrollView : public DragLayout {
public:
    using Direction = ScrollDirection;
    enum class EventType {
        ScrollToTop,
        ScrollToBottom,
        ScrollToLeft,
        ScrollToRight,
        Scrolling,
        BounceTop,
        BounceBottom,
        BounceLeft,
        BounceRight,
        AutoscrollEnded,
    };
    using EventCallback = std::function<void(ScrollView* sender, EventType type)>;

    static constexpr float kBounceDuration = 0.3f;   // seconds
    static constexpr float kDeceleration = 2000.0f;  // points per second per second
    static constexpr float kOutsideDecelerationFactor = 10.0f;
    static constexpr float kMinFlingSpeed = 200.0f;   // points per second
    static constexpr float kMaxFlingSpeed = 6000.0f;  // points per second
    static constexpr float kVelocityWindow = 0.1f;    // seconds

    static ScrollView* create();

    ScrollView();
    ~ScrollView() override;
    bool init() override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_; }
    // At least the view's size; the top (and left) edge keeps its place, then
    // the position is brought back between the ends.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // As given, ends not enforced.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0: the top (left), 100: the bottom (right); clamped.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    // Over time seconds (a jump when not above 0); attenuated eases out.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    // Stops gliding, timed scrolls and bouncing.
    void stopAutoScroll();

    // (ext) An automatic scroll (gliding or timed) runs with a speed above 0.
    bool isAutoScrolling() const { return autoScrolling_ && autoSpeed_ > 0; }
    float getAutoScrollSpeed() const { return autoScrolling_ ? autoSpeed_ : 0.0f; }
    // (ext) Going back to an end after being pulled past it.
    bool isBouncingBack() const { return bouncing_; }
    // (ext) The content is past an end: pulled down past its top (the
    // container below its top end), up past its bottom, and so for the sides.
    bool isPulledPastTop() const;
    bool isPulledPastBottom() const;
    bool isPulledPastLeft() const;
    bool isPulledPastRight() const;

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // The arrangement applies to the content, in the inner container.
    void setLayoutType(Type type) override;
    Type getLayoutType() const override;

    void update(float dt) override;

    // Children go into (and come from) the inner container.
    void addChild(Node* child, int localZ) override;
    using Layout::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;
    void handlePress(Touch* touch) override;
    void handleMove(Touch* touch) override;
    void handleRelease(Touch* touch) override;
    void handleHeldMove(Touch* touch) override;

    // The scroll ends of the container's position.
    Vec2 minPosition() const;
    Vec2 maxPosition() const { return Vec2(0, 0); }
    bool allowsX() const { return direction_ == Direction::Horizontal || direction_ == Direction::Both; }
    bool allowsY() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }
    void fire(EventType type);

private:
    struct Sample {
        int64_t micros;
        Vec2 location;
    };

    void addSample(const Vec2& location);
    Vec2 releaseVelocity() const;
    // Moves the container by delta on the allowed axes, within the ends (or,
    // with bounce, within one view past them). Returns false when an end (or
    // the bounce limit) stopped it.
    bool moveBy(const Vec2& delta);
    void moveTo(const Vec2& position);
    void jumpTo(const Vec2& position);
    void scrollTo(const Vec2& position, float time, bool attenuated);
    Vec2 clampToEnds(const Vec2& position) const;
    bool isPastEnds() const;
    void startBounceBack();
    void finishAutoScroll();

    Layout* inner_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    EventCallback eventCallback_;

    std::deque<Sample> samples_;

    // Automatic scroll: gliding (direction and speed) or timed (from, to).
    bool autoScrolling_ = false;
    bool timed_ = false;
    bool attenuated_ = false;
    float autoSpeed_ = 0;
    Vec2 autoDirection_;
    Vec2 autoFrom_;
    Vec2 autoTo_;
    float autoDuration_ = 0;
    float autoElapsed_ = 0;

    bool bouncing_ = false;
    Vec2 bounceFrom_;
    Vec2 bounceTo_;
    float bounceElapsed_ = 0;
};

}  // namespace engine
