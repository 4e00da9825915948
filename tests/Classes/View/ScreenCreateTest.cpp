// The create() of screens: a nothrow new, init, the release pool, and what a
// failed allocation, a failing init or a throwing member leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>

#include "StageFixture.h"
#include "View/SecondTicker.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/RefCounted.h"

namespace {

// Both counters are globals shared by the tests, so a value left by one test would spoil the next;
// the fixture sets them back to 0 before a test body runs.
int g_destroyed = 0;
int g_built = 0;

// Stands in for a member whose constructor fails after the object's storage was had and its base
// class was built.
struct Throws {
    Throws() { throw std::runtime_error("member"); }
};

// A screen whose members start at their defaults (its constructor sets
// none) and whose init answers as the test chooses.
class Probe : public TouchChainMiddleLayer {
public:
    // Static because create() runs init() before the caller holds a pointer, so the answer has to
    // be chosen beforehand.
    static bool initAnswer;

    static Probe* create() { return engine::initAutoreleased(new (std::nothrow) Probe()); }
    ~Probe() override { ++g_destroyed; }
    // The base init runs first in either case, so a false answer fails a screen whose base is
    // already set up.
    bool init() override { return TouchChainMiddleLayer::init() && initAnswer; }
    bool onClick(engine::Touch*) override { return false; }

    int raw = 0;
    bool flag = false;
    Probe* other = nullptr;
    int chosen[3]{};

protected:
    Probe() {}
};
bool Probe::initAnswer = true;

class ThrowingProbe : public TouchChainMiddleLayer {
public:
    static ThrowingProbe* create() { return engine::initAutoreleased(new (std::nothrow) ThrowingProbe()); }
    bool onClick(engine::Touch*) override { return false; }

protected:
    ThrowingProbe() {}
    // Built after the base class, so its throw makes the language undo the base and hand the
    // storage back.
    Throws member;
};

// A screen whose storage cannot be had.
class UnallocatedProbe : public TouchChainMiddleLayer {
public:
    static UnallocatedProbe* create() { return engine::initAutoreleased(new (std::nothrow) UnallocatedProbe()); }
    // A noexcept operator new that returns null makes the new expression skip the constructor and
    // yield null, which is what g_built checks.
    static void* operator new(std::size_t, const std::nothrow_t&) noexcept { return nullptr; }
    static void operator delete(void* storage) { ::operator delete(storage); }
    bool onClick(engine::Touch*) override { return false; }

protected:
    UnallocatedProbe() { ++g_built; }
};

class ScreenCreate : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        g_destroyed = 0;
        g_built = 0;
        Probe::initAnswer = true;
    }
};

TEST_F(ScreenCreate, MembersStartAtTheirDefaultsInStorageLeftDirty) {
    for (int i = 0; i < 8; ++i) {
        // Storage of the screen's size, written over and given back, is the
        // likeliest block for the next screen.
        void* dirty = ::operator new(sizeof(Probe));
        // A member left unset would read as 0xABABABAB instead of 0, and the flag as a non-zero
        // byte.
        std::memset(dirty, 0xAB, sizeof(Probe));
        ::operator delete(dirty);
        Probe* probe = Probe::create();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->raw, 0);
        EXPECT_FALSE(probe->flag);
        EXPECT_EQ(probe->other, nullptr);
        for (const int chosen : probe->chosen) EXPECT_EQ(chosen, 0);
        // The base's own defaults stand too.
        EXPECT_TRUE(probe->isTouchChainEnabled());
        EXPECT_TRUE(probe->isVisible());
    }
}

TEST_F(ScreenCreate, AFailedAllocationGivesNullAndBuildsNothing) {
    // The frame lets the release pool drop what earlier work left there, so the count taken next
    // cannot fall for another reason.
    step(1.0f / 60);
    const std::size_t before = engine::RefCounted::liveObjectCount();
    EXPECT_EQ(UnallocatedProbe::create(), nullptr);
    EXPECT_EQ(g_built, 0);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}

TEST_F(ScreenCreate, AFailingInitGivesNullAndDestroysTheScreenOnce) {
    step(1.0f / 60);
    const std::size_t before = engine::RefCounted::liveObjectCount();
    Probe::initAnswer = false;
    EXPECT_EQ(Probe::create(), nullptr);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
    // Had the failed screen also been put in the pool, this frame would release it a second time.
    step(1.0f / 60);
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ScreenCreate, AThrowingMemberPropagatesAndLeavesNothing) {
    step(1.0f / 60);
    const std::size_t before = engine::RefCounted::liveObjectCount();
    // The nothrow form covers the allocation alone; an exception from a constructor still reaches
    // the caller of create().
    EXPECT_THROW(ThrowingProbe::create(), std::runtime_error);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}

TEST_F(ScreenCreate, TheScreenGoesToTheReleasePool) {
    step(1.0f / 60);
    Probe* probe = Probe::create();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    // The count goes from 1 to 2 here, the pool's release at the frame brings it back to 1, and
    // the test's own release ends the screen.
    probe->retain();
    step(1.0f / 60);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();
    EXPECT_EQ(g_destroyed, 1);
}

TEST(SecondTicker, TheTwoRulesDifferOnlyAtExactlyOneSecond) {
    struct Case {
        SecondTicker::Rule rule;
        float frames[4];
        bool due[4];
    };
    // AtLeastOne is due at once on a frame of 0 s, while MoreThanOne needs some time first. The
    // sum restarts from zero and carries no remainder: in the last row 2.0 is due, the following
    // 1.0 is exactly one second and is not, and 0.01 makes 1.01, which is due.
    const Case cases[] = {
        {SecondTicker::Rule::AtLeastOne, {0, 0.5f, 0.5f, 0.25f}, {true, false, true, false}},
        {SecondTicker::Rule::MoreThanOne, {0, 0.5f, 0.5f, 0.25f}, {false, true, false, false}},
        {SecondTicker::Rule::MoreThanOne, {2.0f, 1.0f, 0.01f, 0}, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SecondTicker ticker(c.rule);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ticker.add(c.frames[i]), c.due[i]);
        }
    }
}

}  // namespace
