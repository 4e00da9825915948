#pragma once
// Shows a list of sprite frames in turn on a target that displays frames
// (FrameDisplay), each for a delay, a number of loops; optionally the
// target's frame from before comes back when the action stops. A target that
// shows no frames is left alone (error line) while the action runs its time.
//
// GL thread only, as every action.

#include <vector>

#include "2d/IntervalAction.h"
#include "base/RefVector.h"

namespace engine {

class SpriteFrame;

class AnimateFrames : public IntervalAction {
public:
    // Null (with an error line) for an empty list or a delay that is not
    // positive; null frames in the list are skipped.
    static AnimateFrames* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                 unsigned int loops = 1, bool restoreOriginalFrame = false);

    ~AnimateFrames() override;

    const RefVector<SpriteFrame>& getFrames() const { return frames_; }
    float getDelayPerFrame() const { return delay_; }
    unsigned int getLoops() const { return loops_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double seconds) override;
    AnimateFrames* clone() const override;
    // The frames in reverse order.
    AnimateFrames* reverse() const override;

private:
    AnimateFrames() = default;
    std::vector<SpriteFrame*> frameList() const;

    RefVector<SpriteFrame> frames_;
    float delay_ = 0;
    unsigned int loops_ = 1;
    bool restore_ = false;
    SpriteFrame* original_ = nullptr;
    long shown_ = -1;  // index of the frame last shown in the run
};

}  // namespace engine
