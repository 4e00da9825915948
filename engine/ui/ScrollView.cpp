#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "core/Clock.h"
#include "core/Touch.h"
#include "ui/WidgetHold.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-3f;
constexpr std::size_t kMaxSamples = 32;

float clampf(float v, float low, float high) { return v < low ? low : v > high ? high : v; }

float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
}

float lengthOf(const Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    Layout::addChild(inner_, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// ---- container

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    const Size old = inner_->getContentSize();
    Vec2 position = inner_->getPosition();
    position.y += old.height - fitted.height;  // the top edge keeps its place
    inner_->setContentSize(fitted);
    inner_->setPosition(clampToEnds(position));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(position); }

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& content = inner_->getContentSize();
    return Vec2(std::min(0.0f, view.width - content.width), std::min(0.0f, view.height - content.height));
}

Vec2 ScrollView::clampToEnds(const Vec2& position) const {
    const Vec2 low = minPosition();
    return Vec2(clampf(position.x, low.x, 0.0f), clampf(position.y, low.y, 0.0f));
}

bool ScrollView::isPulledPastTop() const { return allowsY() && inner_->getPositionY() < minPosition().y - kEpsilon; }

bool ScrollView::isPulledPastBottom() const { return allowsY() && inner_->getPositionY() > kEpsilon; }

bool ScrollView::isPulledPastLeft() const { return allowsX() && inner_->getPositionX() > kEpsilon; }

bool ScrollView::isPulledPastRight() const {
    return allowsX() && inner_->getPositionX() < minPosition().x - kEpsilon;
}

bool ScrollView::isPastEnds() const {
    return isPulledPastTop() || isPulledPastBottom() || isPulledPastLeft() || isPulledPastRight();
}

void ScrollView::moveTo(const Vec2& position) {
    const Vec2 before = inner_->getPosition();
    if (position == before) return;
    const Vec2 low = minPosition();
    inner_->setPosition(position);
    fire(EventType::Scrolling);
    // Arrivals at an end.
    if (allowsY() && before.y > low.y + kEpsilon && position.y <= low.y + kEpsilon) fire(EventType::ScrollToTop);
    if (allowsY() && before.y < -kEpsilon && position.y >= -kEpsilon) fire(EventType::ScrollToBottom);
    if (allowsX() && before.x < -kEpsilon && position.x >= -kEpsilon) fire(EventType::ScrollToLeft);
    if (allowsX() && before.x > low.x + kEpsilon && position.x <= low.x + kEpsilon) fire(EventType::ScrollToRight);
}

bool ScrollView::moveBy(const Vec2& delta) {
    const Vec2 from = inner_->getPosition();
    Vec2 wanted(allowsX() ? from.x + delta.x : from.x, allowsY() ? from.y + delta.y : from.y);
    const Vec2 low = minPosition();
    const Size& view = getContentSize();
    const float slackX = bounce_ ? view.width : 0.0f;
    const float slackY = bounce_ ? view.height : 0.0f;
    const Vec2 allowed(clampf(wanted.x, low.x - slackX, slackX), clampf(wanted.y, low.y - slackY, slackY));
    moveTo(allowed);
    return allowed == wanted;
}

void ScrollView::jumpTo(const Vec2& position) {
    stopAutoScroll();
    moveTo(position);
}

void ScrollView::jumpToTop() { jumpTo(Vec2(inner_->getPositionX(), minPosition().y)); }
void ScrollView::jumpToBottom() { jumpTo(Vec2(inner_->getPositionX(), 0)); }
void ScrollView::jumpToLeft() { jumpTo(Vec2(0, inner_->getPositionY())); }
void ScrollView::jumpToRight() { jumpTo(Vec2(minPosition().x, inner_->getPositionY())); }

void ScrollView::jumpToPercentVertical(float percent) {
    const Vec2 low = minPosition();
    jumpTo(Vec2(inner_->getPositionX(), low.y * (1.0f - clampf(percent, 0, 100) / 100.0f)));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpTo(Vec2(minPosition().x * clampf(percent, 0, 100) / 100.0f, inner_->getPositionY()));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    const Vec2 low = minPosition();
    jumpTo(Vec2(low.x * clampf(percent.x, 0, 100) / 100.0f, low.y * (1.0f - clampf(percent.y, 0, 100) / 100.0f)));
}

void ScrollView::scrollTo(const Vec2& position, float time, bool attenuated) {
    if (!(time > 0)) {
        jumpTo(position);
        return;
    }
    stopAutoScroll();
    const Vec2 from = inner_->getPosition();
    autoScrolling_ = true;
    timed_ = true;
    attenuated_ = attenuated;
    autoFrom_ = from;
    autoTo_ = position;
    autoDuration_ = time;
    autoElapsed_ = 0;
    autoSpeed_ = lengthOf(Vec2(position.x - from.x, position.y - from.y)) / time;
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    scrollTo(Vec2(inner_->getPositionX(), minPosition().y), time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
    scrollTo(Vec2(inner_->getPositionX(), 0), time, attenuated);
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
    scrollTo(Vec2(0, inner_->getPositionY()), time, attenuated);
}
void ScrollView::scrollToRight(float time, bool attenuated) {
    scrollTo(Vec2(minPosition().x, inner_->getPositionY()), time, attenuated);
}
void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const Vec2 low = minPosition();
    scrollTo(Vec2(inner_->getPositionX(), low.y * (1.0f - clampf(percent, 0, 100) / 100.0f)), time, attenuated);
}
void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    scrollTo(Vec2(minPosition().x * clampf(percent, 0, 100) / 100.0f, inner_->getPositionY()), time, attenuated);
}

void ScrollView::stopAutoScroll() {
    autoScrolling_ = false;
    timed_ = false;
    autoSpeed_ = 0;
    bouncing_ = false;
}

// ---- motion

void ScrollView::startBounceBack() {
    const Vec2 from = inner_->getPosition();
    const Vec2 to = clampToEnds(from);
    if (from == to) return;
    const bool top = isPulledPastTop(), bottom = isPulledPastBottom();
    const bool left = isPulledPastLeft(), right = isPulledPastRight();
    bouncing_ = true;
    bounceFrom_ = from;
    bounceTo_ = to;
    bounceElapsed_ = 0;
    if (top) fire(EventType::BounceTop);
    if (bottom) fire(EventType::BounceBottom);
    if (left) fire(EventType::BounceLeft);
    if (right) fire(EventType::BounceRight);
}

void ScrollView::finishAutoScroll() {
    autoScrolling_ = false;
    timed_ = false;
    autoSpeed_ = 0;
    fire(EventType::AutoscrollEnded);
}

void ScrollView::update(float dt) {
    if (!(dt > 0)) return;
    WidgetHold hold(this);
    if (bouncing_) {
        bounceElapsed_ += dt;
        const float t = std::min(1.0f, bounceElapsed_ / kBounceDuration);
        if (t >= 1.0f) bouncing_ = false;
        moveTo(t >= 1.0f ? bounceTo_ : lerp(bounceFrom_, bounceTo_, easeOut(t)));
        return;
    }
    if (!autoScrolling_) return;
    if (timed_) {
        autoElapsed_ += dt;
        const float t = std::min(1.0f, autoElapsed_ / autoDuration_);
        moveTo(t >= 1.0f ? autoTo_ : lerp(autoFrom_, autoTo_, attenuated_ ? easeOut(t) : t));
        if (t >= 1.0f) finishAutoScroll();
        return;
    }
    // Gliding.
    const bool stopped = !moveBy(Vec2(autoDirection_.x * autoSpeed_ * dt, autoDirection_.y * autoSpeed_ * dt));
    const float deceleration = kDeceleration * (isPastEnds() ? kOutsideDecelerationFactor : 1.0f);
    autoSpeed_ = std::max(0.0f, autoSpeed_ - deceleration * dt);
    if (stopped || autoSpeed_ <= 0) {
        finishAutoScroll();
        if (bounce_ && isPastEnds()) startBounceBack();
    }
}

// ---- touches

void ScrollView::addSample(const Vec2& location) {
    samples_.push_back(Sample{Clock::nowMicros(), location});
    while (samples_.size() > kMaxSamples) samples_.pop_front();
}

Vec2 ScrollView::releaseVelocity() const {
    if (samples_.size() < 2) return Vec2();
    const Sample& newest = samples_.back();
    const int64_t window = static_cast<int64_t>(kVelocityWindow * 1e6f);
    // The finger rested before the release: no speed.
    if (Clock::nowMicros() - newest.micros > window) return Vec2();
    std::size_t first = samples_.size() - 1;
    while (first > 0 && newest.micros - samples_[first - 1].micros <= window) --first;
    // Always measure across at least one earlier sample.
    if (first == samples_.size() - 1 || samples_[first].micros == newest.micros) {
        first = samples_.size() - 1;
        while (first > 0 && samples_[first].micros == newest.micros) --first;
    }
    const Sample& start = samples_[first];
    const double seconds = static_cast<double>(newest.micros - start.micros) / 1e6;
    if (seconds <= 0) return Vec2();
    Vec2 velocity(allowsX() ? static_cast<float>((newest.location.x - start.location.x) / seconds) : 0.0f,
                  allowsY() ? static_cast<float>((newest.location.y - start.location.y) / seconds) : 0.0f);
    const float speed = lengthOf(velocity);
    if (speed > kMaxFlingSpeed) velocity = Vec2(velocity.x * kMaxFlingSpeed / speed, velocity.y * kMaxFlingSpeed / speed);
    return velocity;
}

void ScrollView::handlePress(Touch* touch) {
    stopAutoScroll();
    dragging_ = true;
    samples_.clear();
    addSample(touch->getLocation());
}

void ScrollView::handleMove(Touch* touch) {
    if (!dragging_ || direction_ == Direction::None) return;
    addSample(touch->getLocation());
    moveBy(touch->getDelta());
}

void ScrollView::handleRelease(Touch* touch) {
    if (!dragging_) return;
    dragging_ = false;
    addSample(touch->getLocation());
    if (bounce_ && isPastEnds()) {
        startBounceBack();
        return;
    }
    if (!inertia_ || direction_ == Direction::None) return;
    const Vec2 velocity = releaseVelocity();
    const float speed = lengthOf(velocity);
    if (speed < kMinFlingSpeed) return;
    autoScrolling_ = true;
    timed_ = false;
    autoSpeed_ = speed;
    autoDirection_ = Vec2(velocity.x / speed, velocity.y / speed);
}

void ScrollView::handleHeldMove(Touch* touch) { addSample(touch->getLocation()); }

void ScrollView::fire(EventType type) {
    if (!eventCallback_) return;
    EventCallback callback = eventCallback_;
    callback(this, type);
}

// ---- children

void ScrollView::setLayoutType(Type type) {
    if (inner_) inner_->setLayoutType(type);
}

Layout::Type ScrollView::getLayoutType() const { return inner_ ? inner_->getLayoutType() : Type::Absolute; }

void ScrollView::addChild(Node* child, int localZ) {
    if (!inner_) {
        Layout::addChild(child, localZ);
        return;
    }
    inner_->addChild(child, localZ);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (inner_ && child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
        return;
    }
    if (child == inner_) return;  // the container stays
    Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (inner_) inner_->removeAllChildrenWithCleanup(cleanup);
}

// ---- copy and dump

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copySpecialProperties(const Widget* model) {
    DragLayout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    direction_ = view->direction_;
    bounce_ = view->bounce_;
    inertia_ = view->inertia_;
    eventCallback_ = view->eventCallback_;
    setLayoutType(view->getLayoutType());
    setInnerContainerSize(view->getInnerContainerSize());
    inner_->setPosition(view->getInnerContainerPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) {
        Layout::copyClonedWidgetChildren(model);
        return;
    }
    for (const Node* child : view->inner_->getChildren()) {
        if (Node* copy = cloneChild(child)) addChild(copy, child->getLocalZOrder());
    }
}

void ScrollView::describe(NodeDescription& out) const {
    Layout::describe(out);
    const Size& size = inner_->getContentSize();
    const Vec2& position = inner_->getPosition();
    out.fields.emplace_back("inner", "(" + formatDumpNumber(size.width) + "," + formatDumpNumber(size.height) + ")");
    out.fields.emplace_back("offset",
                            "(" + formatDumpNumber(position.x) + "," + formatDumpNumber(position.y) + ")");
}

}  // namespace engine
