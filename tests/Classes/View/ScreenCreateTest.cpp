// The create() of screens with member defaults only: cleared storage, init,
// the release pool, and what a failing init or member leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>

#include "StageFixture.h"
#include "View/ScreenCreate.h"
#include "View/SecondTicker.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/RefCounted.h"

namespace {

int g_destroyed = 0;

struct Throws {
    Throws() { throw std::runtime_error("member"); }
};

// A screen with a member that has no default of its own and an init whose
// answer the test chooses.
class Probe : public TouchChainMiddleLayer {
public:
    static bool initAnswer;

    static Probe* create() {
        return screen_create::zeroFilled<Probe>([](void* storage) { return new (storage) Probe; });
    }
    ~Probe() override { ++g_destroyed; }
    bool init() override { return TouchChainMiddleLayer::init() && initAnswer; }
    bool onClick(engine::Touch*) override { return false; }

    int raw;
    bool flag;
    Probe* other;

protected:
    Probe() {}
};
bool Probe::initAnswer = true;

class ThrowingProbe : public TouchChainMiddleLayer {
public:
    static ThrowingProbe* create() {
        return screen_create::zeroFilled<ThrowingProbe>([](void* storage) { return new (storage) ThrowingProbe; });
    }
    bool onClick(engine::Touch*) override { return false; }

protected:
    ThrowingProbe() {}
    Throws member;
};

class ScreenCreate : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        g_destroyed = 0;
        Probe::initAnswer = true;
    }
};

TEST_F(ScreenCreate, AMemberWithoutADefaultStartsCleared) {
    for (int i = 0; i < 8; ++i) {
        Probe* probe = Probe::create();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->raw, 0);
        EXPECT_FALSE(probe->flag);
        EXPECT_EQ(probe->other, nullptr);
        // The base's own defaults stand over the cleared storage.
        EXPECT_TRUE(probe->isTouchChainEnabled());
        EXPECT_TRUE(probe->isVisible());
    }
}

TEST_F(ScreenCreate, AFailingInitGivesNullAndDestroysTheScreenOnce) {
    step(1.0f / 60);
    const std::size_t before = engine::RefCounted::liveObjectCount();
    Probe::initAnswer = false;
    EXPECT_EQ(Probe::create(), nullptr);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
    step(1.0f / 60);
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ScreenCreate, AThrowingMemberPropagatesAndLeavesNothing) {
    step(1.0f / 60);
    const std::size_t before = engine::RefCounted::liveObjectCount();
    EXPECT_THROW(ThrowingProbe::create(), std::runtime_error);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}

TEST_F(ScreenCreate, TheScreenGoesToTheReleasePool) {
    step(1.0f / 60);
    Probe* probe = Probe::create();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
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
