/*
 * Turns elapsed seconds into a frame index and hands that frame to the target only when the index
 * changes. create() checks its input and sets the duration, startWithTarget() resets the run and
 * retains the frame to restore, and update() converts progress to seconds for updateAtTime(),
 * which picks the frame.
 */
#include "2d/AnimateFrames.h"

#include <algorithm>
#include <cmath>

#include "2d/FrameDisplay.h"
#include "2d/Node.h"
#include "2d/SpriteFrame.h"
#include "base/Log.h"

namespace engine {

AnimateFrames* AnimateFrames::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                     unsigned int loops, bool restoreOriginalFrame) {
    if (!std::isfinite(delayPerFrame) || delayPerFrame <= 0) {
        Log::error("AnimateFrames: the delay per frame must be positive");
        return nullptr;
    }
    auto* animate = new AnimateFrames();
    for (SpriteFrame* frame : frames) animate->frames_.pushBack(frame);
    if (animate->frames_.empty()) {
        Log::error("AnimateFrames: no frame given");
        delete animate;
        return nullptr;
    }
    animate->delay_ = delayPerFrame;
    animate->loops_ = loops;
    animate->restore_ = restoreOriginalFrame;
    // Worked out in double and narrowed once: 4 frames at 0.5 s over 3 loops last 6 s.
    animate->initWithDuration(
        static_cast<float>(static_cast<double>(delayPerFrame) * animate->frames_.size() * loops));
    animate->autorelease();
    return animate;
}

AnimateFrames::~AnimateFrames() {
    if (original_) original_->release();
}

std::vector<SpriteFrame*> AnimateFrames::frameList() const {
    return std::vector<SpriteFrame*>(frames_.begin(), frames_.end());
}

void AnimateFrames::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // No index equals -1, so a restarted action sets its first frame even if it was the last one
    // shown.
    shown_ = -1;
    if (original_) {
        original_->release();
        original_ = nullptr;
    }
    auto* display = dynamic_cast<FrameDisplay*>(target);
    if (!display) {
        Log::error("AnimateFrames: the target shows no sprite frames");
        return;
    }
    if (restore_) {
        original_ = display->getSpriteFrame();
        if (original_) original_->retain();
    }
}

void AnimateFrames::stop() {
    // The frame goes back before the base stop, since Action::stop() clears target_.
    if (restore_ && target_) {
        if (auto* display = dynamic_cast<FrameDisplay*>(target_)) display->setSpriteFrame(original_);
    }
    IntervalAction::stop();
}

void AnimateFrames::update(float t) { updateAtTime(static_cast<double>(t) * duration_); }

void AnimateFrames::updateAtTime(double seconds) {
    auto* display = dynamic_cast<FrameDisplay*>(target_);
    if (!display || loops_ == 0) return;
    const std::size_t count = frames_.size();
    const double units = seconds / delay_;
    // The epsilon keeps a time that rounding left just below a frame boundary from showing the
    // previous frame.
    double whole = std::floor(units + kTimeEpsilon);
    // With 3 frames and 2 loops last is 5: at the full duration units is 6, capped to 5, and 5 mod
    // 3 shows frame 2 instead of wrapping to 0.
    const double last = static_cast<double>(count) * loops_ - 1;
    if (whole > last) whole = last;  // the end shows the last frame
    const long index = static_cast<long>(std::fmod(whole, static_cast<double>(count)));
    if (index == shown_) return;
    shown_ = index;
    display->setSpriteFrame(frames_.at(static_cast<std::size_t>(index)));
}

AnimateFrames* AnimateFrames::clone() const {
    AnimateFrames* copy = create(frameList(), delay_, loops_, restore_);
    if (copy) copy->setTag(tag_);
    return copy;
}

AnimateFrames* AnimateFrames::reverse() const {
    std::vector<SpriteFrame*> reversed = frameList();
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed, delay_, loops_, restore_);
}

}  // namespace engine
