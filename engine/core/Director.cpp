#include "core/Director.h"

#include <cmath>

#include "base/Log.h"
#include "base/ReleasePool.h"
#include "core/Clock.h"

namespace engine {

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director() : glThread_(std::this_thread::get_id()) {}

Director::~Director() {
    if (view_) view_->release();
}

void Director::setGlView(GlView* view) {
    if (view == view_) return;
    if (view) view->retain();
    GlView* old = view_;
    view_ = view;
    if (old) old->release();
}

ViewSize Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : ViewSize{}; }

ViewSize Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : ViewSize{}; }

ViewPoint Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : ViewPoint{}; }

void Director::setAnimationInterval(double seconds) {
    if (!ENGINE_CHECK(std::isfinite(seconds) && seconds > 0.0, "animation interval must be positive")) return;
    animationInterval_ = seconds;
}

void Director::startAnimation() {
    if (!animating_) hasLastFrameTime_ = false;  // time spent stopped is not a frame's delta
    animating_ = true;
}

bool Director::step(float dt) {
    if (!animating_) return false;
    if (!ENGINE_CHECK(!inFrame_, "director stepped inside a frame")) return false;
    const float seconds = (std::isfinite(dt) && dt > 0.0f) ? dt : 0.0f;
    if (Clock::isManual()) Clock::advanceMicros(std::llround(static_cast<double>(seconds) * 1e6));
    drawFrame(seconds);
    return true;
}

bool Director::mainLoop() {
    if (!animating_) return false;
    if (!ENGINE_CHECK(!inFrame_, "director stepped inside a frame")) return false;
    const int64_t now = Clock::nowMicros();
    float dt = 0.0f;
    if (hasLastFrameTime_ && now > lastFrameMicros_) {
        dt = static_cast<float>(static_cast<double>(now - lastFrameMicros_) / 1e6);
    }
    drawFrame(dt);
    return true;
}

void Director::drawFrame(float dt) {
    glThread_.store(std::this_thread::get_id());
    inFrame_ = true;
    deltaTime_ = dt;
    scheduler_.update(dt);
    // Hooks may add or remove hooks; a removed one is not called later in this frame.
    std::vector<int> ids;
    ids.reserve(hooks_.size());
    for (const auto& hook : hooks_) ids.push_back(hook.first);
    for (int id : ids) {
        for (const auto& hook : hooks_) {
            if (hook.first != id) continue;
            FrameHook fn = hook.second;
            fn(dt);
            break;
        }
    }
    ReleasePool::getInstance().drain();
    ++totalFrames_;
    lastFrameMicros_ = Clock::nowMicros();
    hasLastFrameTime_ = true;
    inFrame_ = false;
}

int Director::addFrameHook(FrameHook hook) {
    if (!hook) return 0;
    const int id = nextHookId_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

void Director::removeFrameHook(int id) {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it) {
        if (it->first == id) {
            hooks_.erase(it);
            return;
        }
    }
}

void Director::end() {
    animating_ = false;
    valid_ = false;
}

void Director::reset() {
    scheduler_.reset();
    setGlView(nullptr);
    projection_ = Projection::ThreeD;
    animationInterval_ = kDefaultAnimationInterval;
    displayStats_ = false;
    animating_ = true;
    valid_ = true;
    inFrame_ = false;
    hasLastFrameTime_ = false;
    lastFrameMicros_ = 0;
    totalFrames_ = 0;
    deltaTime_ = 0;
    hooks_.clear();
    glThread_.store(std::this_thread::get_id());
}

}  // namespace engine
