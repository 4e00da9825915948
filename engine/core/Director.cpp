#include "core/Director.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "2d/FrameAnimationCache.h"
#include "2d/Scene.h"
#include "2d/SkeletonStore.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "audio/AudioEngine.h"

#include "base/Log.h"
#include "base/ReleasePool.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "core/ShaderCache.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"
#include "ui/TextFontConfig.h"

namespace engine {
namespace {

// The longest time one frame of the real-time loop covers.
constexpr double kMaxFrameSeconds = 0.1;

}  // namespace

Director& Director::getInstance() {
    static Director* const director = [] {
        // What nodes and screens reach from their destructors is made first,
        // so that it goes after the director at exit, whose end takes down the
        // scenes it still holds: the files and the store, the caches, the sound
        // engine and the centre.
        FileUtils::getInstance();
        UserStore::getInstance();
        TextFontConfig::getInstance();
        ShaderCache::getInstance();
        TextureCache::getInstance();
        SpriteFrameCache::getInstance();
        FrameAnimationCache::getInstance();
        SkeletonStore::getInstance();
        AudioEngine::getInstance();
        NotificationCenter::getInstance();
        static Director made;
        return &made;
    }();
    return *director;
}

Director::Director() : glThread_(std::this_thread::get_id()) { scheduleActions(); }

Director::~Director() {
    // Nodes reach back into the director while they go: let them go first.
    purgeScenes();
    actionManager_.removeAllActions();
    dispatcher_.removeAllEventListeners();
    if (view_) view_->release();
}

void Director::scheduleActions() {
    // Before every other update, so an action added by an update or a timer steps at the next tick.
    if (scheduler_.isUpdateScheduled(&actionManager_)) return;
    scheduler_.scheduleUpdate([this](float dt) { actionManager_.update(dt); }, &actionManager_,
                              std::numeric_limits<int>::min(), false);
}

void Director::runWithScene(Scene* scene) {
    if (!ENGINE_CHECK(scene, "runWithScene with a null scene")) return;
    if (!ENGINE_CHECK(!runningScene_, "runWithScene with a scene running: replacing it")) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!ENGINE_CHECK(scene, "replaceScene with a null scene")) return;
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    if (scene == nextScene_) return;
    scene->retain();
    Scene* superseded = nextScene_;
    nextScene_ = scene;
    if (superseded) superseded->release();
}

void Director::setNextScene() {
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    if (!next) return;
    if (next == runningScene_) {
        next->release();
        return;
    }
    Scene* old = runningScene_;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    runningScene_ = next;
    if (old) old->release();
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::purgeScenes() {
    if (Scene* next = nextScene_) {
        nextScene_ = nullptr;
        next->release();
    }
    if (Scene* running = runningScene_) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        runningScene_ = nullptr;
        running->release();
    }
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
        // A stall or a forward jump of the device clock is one short frame, not
        // hours of animation and timer catch-up run at once.
        dt = static_cast<float>(std::min(static_cast<double>(now - lastFrameMicros_) / 1e6, kMaxFrameSeconds));
    }
    drawFrame(dt);
    return true;
}

void Director::drawFrame(float dt) {
    glThread_.store(std::this_thread::get_id());
    inFrame_ = true;
    deltaTime_ = dt;
    scheduleActions();
    actionManager_.beginTick();
    scheduler_.update(dt);
    setNextScene();
    renderer_.beginFrame();
    if (runningScene_) runningScene_->visit(&renderer_, AffineTransform::identity(), 0, NodeFilter());
    renderer_.render();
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
    purgeScenes();
    actionManager_.removeAllActions();
    dispatcher_.reset();
    renderer_.reset();
    scheduler_.reset();
    scheduleActions();
    setGlView(nullptr);
    projection_ = Projection::ThreeD;
    animationInterval_ = kDefaultAnimationInterval;
    contentScaleFactor_ = 1.0f;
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
