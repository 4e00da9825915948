/*
 * Holds an ordered list of sprite frames with the timing to play them. Frames given at creation
 * and frames added later both go through addSpriteFrame, and the duration is computed on demand,
 * so it follows each change of the list or the delay.
 */
#include "2d/FrameAnimation.h"

#include <cmath>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"

namespace engine {

FrameAnimation* FrameAnimation::create() { return createAutoreleased<FrameAnimation>(); }

FrameAnimation* FrameAnimation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                       unsigned int loops) {
    return createAutoreleased<FrameAnimation>(frames, delayPerUnit, loops);
}

bool FrameAnimation::init() { return true; }

bool FrameAnimation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops) {
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void FrameAnimation::addSpriteFrame(SpriteFrame* frame) { frames_.pushBack(frame); }

bool FrameAnimation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) return false;
    addSpriteFrame(frame);
    return true;
}

void FrameAnimation::setDelayPerUnit(float seconds) {
    // Infinity becomes 0 as well: multiplied by an empty frame list it would make getDuration
    // return a NaN.
    delayPerUnit_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

// Loops are left out: 8 frames at 0.1 seconds give 0.8, even with loops at 3.
float FrameAnimation::getDuration() const { return static_cast<float>(frames_.size()) * delayPerUnit_; }

FrameAnimation* FrameAnimation::clone() const {
    FrameAnimation* copy = create();
    // The copy gets a list of its own but shares the frame objects.
    for (SpriteFrame* frame : frames_) copy->addSpriteFrame(frame);
    copy->delayPerUnit_ = delayPerUnit_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    copy->loops_ = loops_;
    return copy;
}

}  // namespace engine
