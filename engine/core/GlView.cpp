/*
 * Keeps the frame and design sizes with the scales between them, and turns host touches into
 * dispatched events. Each accepted size change ends in updateDesignResolution, whose scales the
 * point conversions then read. All four touch phases, whether from the host or from the gesture
 * helpers, meet in handleTouches, which maps host ids to the retained touches that are down.
 * Keyboard input goes to the one attached client, held by a bare pointer.
 */
#include "core/GlView.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/Log.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventTouch.h"
#include "core/Touch.h"

namespace engine {
namespace {

// Zero, NaN and infinity are refused because these lengths become divisors in
// updateDesignResolution.
bool usableLength(float v) { return std::isfinite(v) && v > 0.0f; }

// Function-local statics here and in currentAttrs are built on first use, so the attributes can be
// set before any view exists.
std::mutex& attrsMutex() {
    static std::mutex m;
    return m;
}

GLContextAttrs& currentAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

}  // namespace

GlView* GlView::create(const std::string& name) { return create(name, kDefaultFrameWidth, kDefaultFrameHeight); }

GlView* GlView::create(const std::string& name, float frameWidth, float frameHeight) {
    // One bad side replaces both: 800 by 0 gives a view of 640 by 1136, not 800 by 1136.
    if (!usableLength(frameWidth) || !usableLength(frameHeight)) {
        ENGINE_CHECK(false, "GL view frame size must be positive");
        frameWidth = kDefaultFrameWidth;
        frameHeight = kDefaultFrameHeight;
    }
    auto* view = new GlView(name, frameWidth, frameHeight);
    view->autorelease();
    return view;
}

// The design starts equal to the frame, so under the initial ExactFit both scales come out as 1.
GlView::GlView(const std::string& name, float frameWidth, float frameHeight)
    : name_(name), frame_{frameWidth, frameHeight}, design_{frameWidth, frameHeight} {
    updateDesignResolution();
}

// Touches still down lose the view's reference here, without a cancelled event being sent.
GlView::~GlView() {
    for (auto& entry : touches_) entry.second->release();
}

void GlView::setGLContextAttrs(const GLContextAttrs& attrs) {
    std::lock_guard<std::mutex> lock(attrsMutex());
    currentAttrs() = attrs;
}

GLContextAttrs GlView::getGLContextAttrs() {
    std::lock_guard<std::mutex> lock(attrsMutex());
    return currentAttrs();
}

void GlView::setFrameSize(float width, float height) {
    if (!ENGINE_CHECK(usableLength(width) && usableLength(height), "GL view frame size must be positive")) return;
    frame_ = ViewSize{width, height};
    updateDesignResolution();
}

void GlView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Only the side the policy keeps is checked; updateDesignResolution overwrites the other
    // before anything reads it.
    const bool usable = policy == ResolutionPolicy::FixedWidth    ? usableLength(width)
                        : policy == ResolutionPolicy::FixedHeight ? usableLength(height)
                                                                  : usableLength(width) && usableLength(height);
    if (!ENGINE_CHECK(usable, "design resolution must be positive")) return;
    design_ = ViewSize{width, height};
    policy_ = policy;
    updateDesignResolution();
}

void GlView::updateDesignResolution() {
    switch (policy_) {
        case ResolutionPolicy::FixedWidth:
            scaleX_ = scaleY_ = frame_.width / design_.width;
            // A 640 by 1136 frame with a design width of 320 gives scale 2 and height 320 * 1136 /
            // 640 = 568.
            design_.height = design_.width * frame_.height / frame_.width;
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_ = frame_.height / design_.height;
            // The mirror case: a design height of 568 in that frame gives scale 2 and width 568 *
            // 640 / 1136 = 320.
            design_.width = design_.height * frame_.width / frame_.height;
            break;
        case ResolutionPolicy::ExactFit:
            scaleX_ = frame_.width / design_.width;
            scaleY_ = frame_.height / design_.height;
            break;
    }
    visible_ = design_;
}

}  // namespace engine

namespace engine {

void GlView::attachKeyboardClient(KeyboardClient* client) {
    if (!client) return;
    // The new client is stored before the old one hears of it, so a detachKeyboardClient call made
    // from keyboardDetached finds another holder and does nothing. Attaching the current holder
    // again only marks the keyboard open.
    KeyboardClient* previous = keyboardClient_;
    keyboardClient_ = client;
    keyboardOpen_ = true;
    if (previous && previous != client) previous->keyboardDetached();
}

void GlView::detachKeyboardClient(KeyboardClient* client) {
    // An entry that has already lost the keyboard must not close it for the entry that took it.
    if (!client || client != keyboardClient_) return;
    keyboardClient_ = nullptr;
    keyboardOpen_ = false;
}

bool GlView::typeText(const std::string& text) {
    if (!keyboardClient_) return false;
    keyboardClient_->keyboardInsertText(text);
    return true;
}

bool GlView::pressBackspace() {
    if (!keyboardClient_) return false;
    keyboardClient_->keyboardDeleteBackward();
    return true;
}

bool GlView::pressReturn() {
    if (!keyboardClient_) return false;
    // The client pointer is not read again after the call, so an entry may detach itself from
    // inside its callback.
    keyboardClient_->keyboardReturn();
    return true;
}

bool GlView::keyboardWillShow(const KeyboardInfo& info) {
    if (!keyboardClient_) return false;
    keyboardClient_->keyboardWillShow(info);
    return true;
}

bool GlView::keyboardWillHide(const KeyboardInfo& info) {
    if (!keyboardClient_) return false;
    keyboardClient_->keyboardWillHide(info);
    return true;
}

// Scales first, then flips y against the design height. With scale 2 and height 568, frame point
// (100, 136) becomes (50, 68) in the view and (50, 500) in the design.
Vec2 GlView::designPointFromFrame(const ViewPoint& p) const {
    const float viewX = p.x / scaleX_;
    const float viewY = p.y / scaleY_;
    return Vec2(viewX, design_.height - viewY);
}

// Undoes the steps in reverse: (50, 500) gives y (568 - 500) * 2 = 136.
ViewPoint GlView::framePointFromDesign(const Vec2& p) const {
    return ViewPoint{p.x * scaleX_, (design_.height - p.y) * scaleY_};
}

void GlView::handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Began, count, ids, xs, ys);
}

void GlView::handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Moved, count, ids, xs, ys);
}

void GlView::handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Ended, count, ids, xs, ys);
}

void GlView::handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::Cancelled, count, ids, xs, ys);
}

// Works in three steps: match the ids to touches, take finished touches out of the map, then send
// the whole batch as one event.
void GlView::handleTouches(Phase phase, int count, const intptr_t ids[], const float xs[], const float ys[]) {
    if (count < 1 || !ids || !xs || !ys) return;
    std::vector<Touch*> batch;
    for (int i = 0; i < count; ++i) {
        // Only the entry with a bad coordinate is dropped; the others in the call go on.
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
        const ViewPoint frame{xs[i], ys[i]};
        const Vec2 location = designPointFromFrame(frame);
        const Vec2 inView(xs[i] / scaleX_, ys[i] / scaleY_);
        auto found = touches_.find(ids[i]);
        if (phase == Phase::Began) {
            // Also catches an id listed twice in one call, since the first entry is already in the
            // map.
            if (found != touches_.end()) continue;
            auto* touch = new Touch();
            touch->setTouchInfo(nextTouchId_++, location, inView);
            touches_.emplace(ids[i], touch);
            batch.push_back(touch);
        } else {
            if (found == touches_.end()) continue;
            // A repeated id keeps its first point. Listed twice, a finished touch would have the
            // view's single reference released twice below.
            if (std::find(batch.begin(), batch.end(), found->second) != batch.end()) continue;
            found->second->setTouchInfo(found->second->getId(), location, inView);
            batch.push_back(found->second);
        }
    }
    if (batch.empty()) return;
    const bool last = phase == Phase::Ended || phase == Phase::Cancelled;
    // Finished touches leave the map before the dispatch, so a handler asking getActiveTouchCount
    // sees only those still down. Their map reference now belongs to the batch and is given up
    // after the dispatch.
    if (last) {
        for (auto it = touches_.begin(); it != touches_.end();) {
            it = std::find(batch.begin(), batch.end(), it->second) != batch.end() ? touches_.erase(it) : std::next(it);
        }
        // Numbering restarts once nothing is down. Host ids 7 and 9 become touches 0 and 1; if 7
        // lifts and another finger lands, it gets 2, not 0.
        if (touches_.empty()) nextTouchId_ = 0;
    }
    const EventTouch::EventCode code = phase == Phase::Began   ? EventTouch::EventCode::Began
                                       : phase == Phase::Moved ? EventTouch::EventCode::Moved
                                       : phase == Phase::Ended ? EventTouch::EventCode::Ended
                                                               : EventTouch::EventCode::Cancelled;
    for (Touch* touch : batch) touch->retain();  // held through the dispatch
    EventTouch event(code, batch);
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    dispatcher.dispatchEvent(&event);
    for (Touch* touch : batch) {
        if (last) {
            // Comes before the releases, while the touch is still alive, because listeners keep
            // claimed touches as bare pointers.
            dispatcher.forgetTouch(touch);
            touch->release();  // the view's reference
        }
        touch->release();
    }
}

// With zero or negative seconds the moves follow one another with no director step between them.
void GlView::stepBetweenMoves(float seconds) {
    if (seconds > 0) Director::getInstance().step(seconds);
}

void GlView::tap(const ViewPoint& at, intptr_t id) {
    handleTouchesBegin(1, &id, &at.x, &at.y);
    handleTouchesEnd(1, &id, &at.x, &at.y);
}

void GlView::drag(const ViewPoint& from, const ViewPoint& to, int moves, float secondsPerMove, intptr_t id) {
    handleTouchesBegin(1, &id, &from.x, &from.y);
    // At least one move is sent, so a count of 0 jumps straight to the target.
    const int steps = moves < 1 ? 1 : moves;
    for (int i = 1; i <= steps; ++i) {
        stepBetweenMoves(secondsPerMove);
        // Runs from 1 / steps to exactly 1: four moves from x 100 to 200 visit 125, 150, 175 and
        // 200.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float x = from.x + (to.x - from.x) * t;
        const float y = from.y + (to.y - from.y) * t;
        handleTouchesMove(1, &id, &x, &y);
    }
    handleTouchesEnd(1, &id, &to.x, &to.y);
}

void GlView::pinch(const ViewPoint& center, float startDistance, float endDistance, int moves,
                   float secondsPerMove) {
    const intptr_t ids[2] = {0, 1};
    auto fingers = [&](float distance, float xs[2], float ys[2]) {
        // A centre x of 300 and a distance of 100 put the fingers at 250 and 350.
        xs[0] = center.x - distance / 2;
        xs[1] = center.x + distance / 2;
        ys[0] = ys[1] = center.y;
    };
    float xs[2], ys[2];
    fingers(startDistance, xs, ys);
    handleTouchesBegin(2, ids, xs, ys);
    const int steps = moves < 1 ? 1 : moves;
    for (int i = 1; i <= steps; ++i) {
        stepBetweenMoves(secondsPerMove);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        fingers(startDistance + (endDistance - startDistance) * t, xs, ys);
        handleTouchesMove(2, ids, xs, ys);
    }
    // The arrays still hold the last move's points, where t was 1, so the fingers lift at the end
    // distance.
    handleTouchesEnd(2, ids, xs, ys);
}

}  // namespace engine
