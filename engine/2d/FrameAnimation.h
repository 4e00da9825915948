#pragma once
// A frame-by-frame animation: sprite frames shown in turn, each for the same
// delay, played a number of times; with restore on, the sprite goes back to
// the frame it showed before the run.
// GL thread only, as the sprites it runs on.

#include <string>
#include <vector>

#include "2d/SpriteFrame.h"
#include "base/RefCounted.h"
#include "base/RefVector.h"

namespace engine {

class FrameAnimation : public RefCounted {
public:
    // Autoreleased. Loops below 1 count as 1; a delay that is negative or not
    // a number counts as 0.
    static FrameAnimation* create();
    static FrameAnimation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops = 1);

    bool init();
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops);

    // Null frames are skipped.
    void addSpriteFrame(SpriteFrame* frame);
    // The frame the sprite-frame cache holds under the name; false (nothing
    // added) when it holds none.
    bool addSpriteFrameWithName(const std::string& name);

    const RefVector<SpriteFrame>& getFrames() const { return frames_; }
    std::size_t getFrameCount() const { return frames_.size(); }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds);
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops < 1 ? 1 : loops; }

    // One run through the frames: frames x delay.
    float getDuration() const;

    // The same frames and settings. Autoreleased.
    FrameAnimation* clone() const;

private:
    RefVector<SpriteFrame> frames_;
    float delayPerUnit_ = 0.0f;
    bool restoreOriginalFrame_ = false;
    unsigned int loops_ = 1;
};

}  // namespace engine
