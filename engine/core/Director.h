#pragma once
// The director: owns the scheduler, the action manager, the event dispatcher,
// the renderer and the GL view, holds the running scene and runs the frame
// loop. Whoever drives it (the launcher in real time, a test by hand) is the
// GL thread. A frame runs, in order: the queued GL-thread functions and the
// scheduler tick (Scheduler::update: the actions first, then the updates and
// the timers), the pending scene replacement, the visit and render of the
// running scene (each widget tree in it in two passes, texts last: see
// Widget::visit), the frame hooks, the release-pool drain.
//
// Threads: GL thread, but for getInstance, getScheduler (for its
// runOnGlThread), isGlThread and isValid, which any thread may call (the
// answers' dispatch hands each answer over so): the GL thread's id and the
// valid flag are atomics.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "core/ActionManager.h"
#include "core/EventDispatcher.h"
#include "core/GlView.h"
#include "core/Renderer.h"
#include "core/Scheduler.h"

namespace engine {

class Scene;

enum class Projection { TwoD, ThreeD };

// A per-frame step after the scene's visit and before the pool drain.
using FrameHook = std::function<void(float dt)>;

class Director {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;

    static Director& getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return dispatcher_; }
    Renderer& getRenderer() { return renderer_; }

    // Starts the first scene at once (retained, on the stage). With a scene
    // already running it is a replacement (soft assertion).
    void runWithScene(Scene* scene);
    // The scene takes over in the next frame, after the scheduler tick: the
    // old one leaves the stage, is cleaned up and released. A later request
    // before that frame wins. Without a running scene it runs at once.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // The replacement waiting for the next frame, or null.
    Scene* getNextScene() const { return nextScene_; }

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

    // Pixels per point of textures and frames (1 by default); a value that is
    // not positive and finite is refused.
    void setContentScaleFactor(float factor) {
        if (factor > 0 && factor < 1e9f) contentScaleFactor_ = factor;
    }
    float getContentScaleFactor() const { return contentScaleFactor_; }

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
    bool isValid() const { return valid_.load(); }

    // Back to a fresh director: scenes torn down (left, cleaned up and
    // released), actions, listeners and renderer records dropped, scheduler
    // emptied, no view, loop running, counters and settings at their defaults,
    // the calling thread as GL thread.
    void reset();

private:
    Director();
    ~Director();
    void drawFrame(float dt);
    void setNextScene();
    void purgeScenes();
    void scheduleActions();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher dispatcher_;
    Renderer renderer_;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    GlView* view_ = nullptr;
    Projection projection_ = Projection::ThreeD;
    double animationInterval_ = kDefaultAnimationInterval;
    float contentScaleFactor_ = 1.0f;
    bool displayStats_ = false;
    bool animating_ = true;
    std::atomic<bool> valid_{true};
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
