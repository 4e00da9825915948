/*
 * Builds sprite-frame animations and checks which frames they take, how their timing is worked out
 * and who keeps the objects alive. The tests fill the shared sprite-frame cache with numbered
 * frames and let animations pick them up by name or by pointer. Reference counts mean something
 * here once a director step has dropped the references that the create calls leave with the
 * autorelease pool. The last test ends with an engine reset and compares the number of live
 * objects with the one taken at its start.
 */
#include "2d/FrameAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/FrameAnimationCache.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Engine.h"

using engine::FrameAnimation;
using engine::FrameAnimationCache;
using engine::Rect;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

namespace {

class FrameAnimationTest : public ::testing::Test {
protected:
    // Frames "walk_1.png" .. "walk_n.png" in the sprite-frame cache.
    static void addWalkFrames(int n) {
        for (int i = 1; i <= n; ++i) {
            SpriteFrameCache::getInstance().addSpriteFrame(
                SpriteFrame::create("walk.png", Rect(float(i) * 10, 0, 10, 10)), "walk_" + std::to_string(i) + ".png");
        }
    }
    // A step of zero time ends a frame, which releases autoreleased objects. Raw pointers stay
    // valid after it if a cache, an animation or a retain holds them.
    static void drainPool() { engine::Director::getInstance().step(0); }
};

}  // namespace

TEST_F(FrameAnimationTest, FramesByNameSkipThoseTheCacheLacks) {
    // Three frames for four names asked below, so "walk_4.png" is the one that has to be skipped.
    addWalkFrames(3);
    FrameAnimation* animation = FrameAnimation::create();
    // The march art's rule: frames 1 to 4, keeping those that exist, 1/30 s ticks.
    for (int i = 1; i <= 4; ++i) animation->addSpriteFrameWithName("walk_" + std::to_string(i) + ".png");
    // 12 / (4 * 30) is 0.1 s a frame, and the three frames kept make the duration 0.3 s.
    animation->setDelayPerUnit(12 / (4 * 30.0f));
    animation->setRestoreOriginalFrame(true);

    ASSERT_EQ(animation->getFrameCount(), 3u);
    EXPECT_EQ(animation->getFrames().at(2), SpriteFrameCache::getInstance().getSpriteFrameByName("walk_3.png"));
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    EXPECT_TRUE(animation->getRestoreOriginalFrame());
    EXPECT_EQ(animation->getLoops(), 1u);

    // The animation holds its frames after the cache lets them go.
    animation->retain();
    // Taken before the drain. The retain above carries the animation through it, and the
    // animation's hold on the frame is the one reference left once pool and cache have let go.
    SpriteFrame* first = animation->getFrames().at(0);
    drainPool();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    animation->release();
}

TEST_F(FrameAnimationTest, SettingsAreKeptSaneAndCloned) {
    addWalkFrames(2);
    SpriteFrame* a = SpriteFrameCache::getInstance().getSpriteFrameByName("walk_1.png");
    SpriteFrame* b = SpriteFrameCache::getInstance().getSpriteFrameByName("walk_2.png");
    // The null frame is dropped, the negative delay becomes 0 and zero loops become 1.
    FrameAnimation* animation = FrameAnimation::create({a, nullptr, b}, -1.0f, 0);
    EXPECT_EQ(animation->getFrameCount(), 2u);
    EXPECT_EQ(animation->getDelayPerUnit(), 0.0f);
    EXPECT_EQ(animation->getLoops(), 1u);
    animation->setLoops(5);
    animation->setDelayPerUnit(0.25f);

    FrameAnimation* copy = animation->clone();
    EXPECT_NE(copy, animation);
    // The clone shares the frame objects, so the pointers compare equal; its duration is 2 x 0.25
    // = 0.5 s.
    EXPECT_EQ(copy->getFrames().at(1), b);
    EXPECT_EQ(copy->getLoops(), 5u);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
}

TEST_F(FrameAnimationTest, TheCacheHoldsAnimationsByNameAndLeavesNothingBehind) {
    // Counted before anything is created, as the last line expects the same number again.
    const std::size_t before = engine::RefCounted::liveObjectCount();
    FrameAnimationCache& cache = FrameAnimationCache::getInstance();
    addWalkFrames(2);
    FrameAnimation* fire = FrameAnimation::create();
    fire->addSpriteFrameWithName("walk_1.png");
    FrameAnimation* smoke = FrameAnimation::create();
    cache.addAnimation(fire, "world_fire");
    cache.addAnimation(smoke, "world_smoke");
    // A null animation and an empty name are both ignored: the names listed below are the two
    // valid ones.
    cache.addAnimation(nullptr, "world_none");
    cache.addAnimation(smoke, "");
    drainPool();

    EXPECT_EQ(cache.getAnimation("world_fire"), fire);
    EXPECT_EQ(cache.getAnimation("absent"), nullptr);
    EXPECT_EQ(cache.getAnimationNames(), (std::vector<std::string>{"world_fire", "world_smoke"}));
    EXPECT_EQ(fire->getReferenceCount(), 1u);

    // Adding the held animation again under its name keeps it alive.
    cache.addAnimation(fire, "world_fire");
    // The cache's reference is the sole one, so letting go of the old entry before holding the new
    // one would destroy the animation.
    EXPECT_EQ(fire->getReferenceCount(), 1u);
    // Another under the same name takes its place.
    cache.addAnimation(smoke, "world_fire");
    EXPECT_EQ(cache.getAnimation("world_fire"), smoke);
    // One reference for each of the two names. The replaced animation has lost its last one, so
    // "fire" must not be used from here on.
    EXPECT_EQ(smoke->getReferenceCount(), 2u);

    cache.removeAnimation("world_smoke");
    cache.removeAnimation("absent");
    EXPECT_EQ(cache.getAnimationCount(), 1u);
    engine::Engine::reset();
    EXPECT_EQ(cache.getAnimationCount(), 0u);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}
