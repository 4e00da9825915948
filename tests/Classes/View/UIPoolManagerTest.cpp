/*
 * Checks the widget pool through its reference counts and its queue of waiting widgets. A widget
 * loaded by getPoolWidget carries one reference of the pool's for as long as the pool knows it,
 * whether it waits or is in use; recyclePoolWidget queues it under its name, and the next take
 * prefers a waiting widget to a new load. Widgets from getWidget stay outside this cycle. The
 * later tests cover the helper that places a pooled widget into a slot and the rows that hand
 * their widgets back on request or on destruction.
 */
#include "View/UIPoolManager.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "LogCapture.h"
#include "PoolStage.h"
#include "View/Widget/UIWidget.h"
#include "ui/Widget.h"

namespace {

const std::string kRow = "f18a/row";

class PoolTest : public PoolStage {
protected:
    // The pool outlives each test, so the waiting rows are dropped here. The tests count on a
    // queue that starts empty.
    void TearDown() override { pool()->clearPoolWidget(kRow); }
    static UIPoolManager* pool() { return UIPoolManager::getInstance(); }
};

// A pooled row that borrows widgets the way screens do.
class Borrower : public UIPoolWidget {
public:
    static Borrower* create() {
        auto* widget = new (std::nothrow) Borrower();
        widget->init();
        widget->autorelease();
        return widget;
    }
    // The entry in poolWidgets is what makes the row hand the widget back later; being a child
    // alone would not do that.
    void borrow(engine::Widget* widget) {
        poolWidgets.push_back(widget);
        addChild(widget);
    }
};

// The counterpart of Borrower on the plain base class, whose recycleWidget detaches a widget
// without queuing it.
class FreshBorrower : public UIWidget {
public:
    static FreshBorrower* create() {
        auto* widget = new (std::nothrow) FreshBorrower();
        widget->init();
        widget->autorelease();
        return widget;
    }
};

TEST_F(PoolTest, HandedBackWidgetsComeBackFirstInFirstOutAndStayAliveWhileWaiting) {
    // Nothing is waiting yet, so each take loads a widget of its own. The tags set below tell the
    // two apart when they come back.
    engine::Widget* a = pool()->getPoolWidget(kRow);
    engine::Widget* b = pool()->getPoolWidget(kRow);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getName(), kRow);
    a->setTag(1);
    b->setTag(2);
    pool()->recyclePoolWidget(a);
    pool()->recyclePoolWidget(b);
    frames(1);  // the loads' autoreleased references are gone; the pool's remain
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(pool()->waitingCount(kRow), 2u);
    engine::Widget* first = pool()->getPoolWidget(kRow);
    engine::Widget* second = pool()->getPoolWidget(kRow);
    EXPECT_EQ(first->getTag(), 1);
    EXPECT_EQ(second->getTag(), 2);
    EXPECT_EQ(pool()->waitingCount(kRow), 0u);
    // Handed back so that the clear in TearDown can release them.
    pool()->recyclePoolWidget(first);
    pool()->recyclePoolWidget(second);
}

TEST_F(PoolTest, ClearingReleasesOnlyTheWaitingWidgetsAndTheNextTakeLoadsAfresh) {
    engine::Widget* waiting = pool()->getPoolWidget(kRow);
    engine::Widget* inUse = pool()->getPoolWidget(kRow);
    // Being a child adds the scene's reference to the pool's, which makes the count of 2 expected
    // below.
    scene_->addChild(inUse);
    waiting->setTag(7);
    pool()->recyclePoolWidget(waiting);
    frames(1);
    pool()->clearPoolWidget(kRow);
    EXPECT_EQ(pool()->waitingCount(kRow), 0u);
    engine::Widget* fresh = pool()->getPoolWidget(kRow);
    ASSERT_NE(fresh, nullptr);
    // The waiting widget carried tag 7, so the default tag of -1 shows a new load.
    EXPECT_EQ(fresh->getTag(), -1);
    // The widget in use still holds the pool's reference and queues again.
    EXPECT_EQ(inUse->getReferenceCount(), 2u);
    // Leaving the scene drops its reference. The pool's keeps the widget alive for the hand-back.
    inUse->removeFromParent();
    pool()->recyclePoolWidget(inUse);
    pool()->recyclePoolWidget(fresh);
    EXPECT_EQ(pool()->waitingCount(kRow), 2u);
    // An empty name and a name without a queue must both be accepted quietly.
    pool()->clearPoolWidget("");
    pool()->clearPoolWidget("f18a/never_asked");
}

TEST_F(PoolTest, FreshLoadsAreNeverPooledAndBadInputIsRefused) {
    engine::Widget* a = pool()->getWidget(kRow);
    ASSERT_NE(a, nullptr);
    // A fresh load handed back is not kept for reuse: the next request gives a different widget
    // and the queue stays at zero.
    pool()->recycleWidget(a);
    EXPECT_NE(pool()->getWidget(kRow), a);
    EXPECT_EQ(pool()->waitingCount(kRow), 0u);

    EXPECT_EQ(pool()->getWidget("f18a/missing"), nullptr);
    EXPECT_EQ(pool()->getPoolWidget("f18a/missing"), nullptr);
    pool()->recyclePoolWidget(nullptr);
    // This widget has no name and was not loaded by the pool, so the hand-back is refused and no
    // queue appears under the empty name.
    engine::Widget* unnamed = engine::Widget::create();
    pool()->recyclePoolWidget(unnamed);
    EXPECT_EQ(pool()->waitingCount(""), 0u);
}

TEST_F(PoolTest, AWidgetWaitsOnceAndOnlyWhenThePoolLoadedIt) {
    LogCapture log;
    engine::Widget* row = pool()->getPoolWidget(kRow);
    ASSERT_NE(row, nullptr);
    pool()->recyclePoolWidget(row);
    pool()->recyclePoolWidget(row);  // handed back twice
    EXPECT_TRUE(log.contains("already waiting"));
    // A fresh load named like the pool's rows holds no pool reference.
    engine::Widget* fresh = pool()->getWidget(kRow);
    // The name alone must not get a widget into the queue; the pool also checks that the load was
    // its own. With the repeated hand-back refused as well, one widget is waiting.
    fresh->setName(kRow);
    pool()->recyclePoolWidget(fresh);
    EXPECT_TRUE(log.contains("did not load"));
    EXPECT_EQ(pool()->waitingCount(kRow), 1u);
    // Lets the autoreleased references go, so that the count at the end shows the pool's reference
    // alone.
    frames(1);
    // One take, one hand-back: the row may go round again, and the clear
    // releases its one reference.
    EXPECT_EQ(pool()->getPoolWidget(kRow), row);
    // The queue is empty after one take, so this is a new load. Had the double hand-back queued
    // the row twice, two borrowers would now share it.
    engine::Widget* next = pool()->getPoolWidget(kRow);
    EXPECT_NE(next, row);
    pool()->recyclePoolWidget(row);
    pool()->recyclePoolWidget(next);
    EXPECT_EQ(pool()->waitingCount(kRow), 2u);
    EXPECT_EQ(row->getReferenceCount(), 1u);
}

TEST_F(PoolTest, AddingFromThePoolPlacesTheWidgetOnceAndOnlyIntoAnEmptySlot) {
    engine::Widget* slot = nullptr;
    // Besides the position, the helper fixes the anchor at the origin and the z order at 500, and
    // leaves the widget visible but disabled and closed to touch.
    addWidgetFromPool(scene_, &slot, kRow, engine::Vec2(30, 40));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getParent(), scene_);
    EXPECT_EQ(slot->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(slot->getPosition(), engine::Vec2(30, 40));
    EXPECT_EQ(slot->getLocalZOrder(), 500);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_FALSE(slot->isEnabled());
    EXPECT_FALSE(slot->isTouchEnabled());

    engine::Widget* const placed = slot;
    // The slot is already filled, so the call changes nothing, not even the position.
    addWidgetFromPool(scene_, &slot, kRow, engine::Vec2(1, 1));
    EXPECT_EQ(slot, placed);
    EXPECT_EQ(slot->getPosition(), engine::Vec2(30, 40));

    engine::Widget* other = nullptr;
    // Without a parent, or with a row that cannot be loaded, the slot stays null.
    addWidgetFromPool(nullptr, &other, kRow, engine::Vec2());
    addWidgetFromPool(scene_, &other, "f18a/missing", engine::Vec2());
    EXPECT_EQ(other, nullptr);

    slot->removeFromParent();
    pool()->recyclePoolWidget(slot);
}

TEST_F(PoolTest, APooledRowHandsBackThroughItsSlotAndOnDestructionOncePerTake) {
    Borrower* row = Borrower::create();
    scene_->addChild(row);
    engine::Widget* viaSlot = pool()->getPoolWidget(kRow);
    engine::Widget* kept = pool()->getPoolWidget(kRow);
    row->borrow(viaSlot);
    row->borrow(kept);

    engine::Widget* empty = nullptr;
    row->recycleWidget(&empty);
    EXPECT_EQ(pool()->waitingCount(kRow), 0u);

    // A copy of the pointer, because recycleWidget sets the slot it is given to null. viaSlot can
    // still be examined afterwards.
    engine::Widget* slot = viaSlot;
    row->recycleWidget(&slot);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(viaSlot->getParent(), nullptr);
    EXPECT_EQ(pool()->waitingCount(kRow), 1u);

    // The scene's reference goes here and the autoreleased one with the frame. On destruction the
    // row hands back only the widget it still holds, so the count rises from 1 to 2. Queuing
    // viaSlot again would break the rule of one hand-back per take.
    row->removeFromParent();
    frames(1);  // the row is destroyed
    EXPECT_EQ(pool()->waitingCount(kRow), 2u);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(PoolTest, ARowOfFreshLoadsDetachesWithoutPooling) {
    FreshBorrower* row = FreshBorrower::create();
    scene_->addChild(row);
    engine::Widget* slot = pool()->getWidget(kRow);
    row->addChild(slot);
    // The slot is emptied and the child detached just as with a pooled row, but the queue stays at
    // zero.
    row->recycleWidget(&slot);
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(row->getChildren().empty());
    EXPECT_EQ(pool()->waitingCount(kRow), 0u);
}

}  // namespace
