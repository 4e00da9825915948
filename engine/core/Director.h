#pragma once
// The director: owns the scheduler and the GL view and runs the frame loop.
// Whoever drives it (the launcher in real time, a test by hand) is the GL
// thread. A frame runs, in order: the queued GL-thread functions and the
// scheduler tick (Scheduler::update), the frame hooks, the release-pool drain.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "core/GlView.h"
#include "core/Scheduler.h"

namespace engine {

enum class Projection { TwoD, ThreeD };

// A per-frame step after the scheduler tick and before the pool drain: where
// the scene's pending replacement and visit belong.
using FrameHook = std::function<void(float dt)>;

class Director {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;

    static Director& getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler& getScheduler() { return scheduler_; }

    // Holds one reference to the view; null drops it.
    void setGlView(GlView* view);
    GlView* getGlView() const { return view_; }
    // Design-point sizes of the view; zero without a view.
    ViewSize getWinSize() const;
    ViewSize getVisibleSize() const;
    ViewPoint getVisibleOrigin() const;

    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }

    // Seconds per frame the host aims at; a value that is not positive and
    // finite is refused.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // A stopped loop ignores step and mainLoop.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // One frame of dt seconds. On the manual clock the clock moves by dt first.
    // Returns whether a frame ran.
    bool step(float dt);
    // One frame with the clock's time since the previous frame (0 for the
    // first frame after a start or a reset).
    bool mainLoop();

    // Frames run since the last reset, and the dt of the last one.
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    int addFrameHook(FrameHook hook);
    void removeFrameHook(int id);

    // The thread that last ran a frame (or reset the director).
    bool isGlThread() const { return glThread_.load() == std::this_thread::get_id(); }

    // Ends the director: the loop stops and isValid turns false until reset.
    void end();
    bool isValid() const { return valid_; }

    // Back to a fresh director: scheduler emptied, no view, loop running,
    // counters and settings at their defaults, the calling thread as GL thread.
    void reset();

private:
    Director();
    ~Director();
    void drawFrame(float dt);

    Scheduler scheduler_;
    GlView* view_ = nullptr;
    Projection projection_ = Projection::ThreeD;
    double animationInterval_ = kDefaultAnimationInterval;
    bool displayStats_ = false;
    bool animating_ = true;
    bool valid_ = true;
    bool inFrame_ = false;
    bool hasLastFrameTime_ = false;
    int64_t lastFrameMicros_ = 0;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0;
    int nextHookId_ = 1;
    std::vector<std::pair<int, FrameHook>> hooks_;
    std::atomic<std::thread::id> glThread_;
};

}  // namespace engine
