/*
 * Checks who owns a reference-counted object: its creator, the release pool or a RefVector. The
 * live object count is process-wide here, so tests compare it with a value taken at their start.
 */
#include <gtest/gtest.h>

#include "base/RefCounted.h"
#include "base/RefVector.h"
#include "base/ReleasePool.h"

namespace {

struct Probe : engine::RefCounted {
    bool init(bool ok) { return ok; }
};

}  // namespace

TEST(RefCountedTest, AutoreleasedObjectLivesUntilTheDrain) {
    const std::size_t before = engine::RefCounted::liveObjectCount();
    Probe* kept = engine::createAutoreleased<Probe>(true);
    Probe* dropped = engine::createAutoreleased<Probe>(true);
    ASSERT_NE(kept, nullptr);
    kept->retain();
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before + 2);

    engine::ReleasePool::getInstance().drain();
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before + 1);
    // The pool's reference and the retain made 2; the drain took one, so the release below ends
    // the object.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    (void)dropped;
    kept->release();
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}

TEST(RefCountedTest, FailedInitGivesNullAndLeavesNothing) {
    const std::size_t before = engine::RefCounted::liveObjectCount();
    EXPECT_EQ(engine::createAutoreleased<Probe>(false), nullptr);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}

TEST(RefCountedTest, RefVectorHoldsOneReferencePerElement) {
    Probe* p = new Probe;
    {
        engine::RefVector<Probe> v;
        v.pushBack(p);
        v.pushBack(p);
        // One from new plus one per element, duplicates included. The copy adds two (5), and
        // eraseObject removes a single occurrence (4).
        EXPECT_EQ(p->getReferenceCount(), 3u);
        engine::RefVector<Probe> copy = v;
        EXPECT_EQ(p->getReferenceCount(), 5u);
        EXPECT_TRUE(v.eraseObject(p));
        EXPECT_EQ(p->getReferenceCount(), 4u);
    }
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
}
