/*
 * Runs the engine's actions on nodes of a test scene and checks their end states, timing, order,
 * ownership by target, cloning and reversing. The tests queue actions with runAction and then move
 * time on with step, whose argument is the seconds of one tick and whose optional second argument
 * is the number of ticks. Many expected values therefore follow from adding up the steps. Two
 * helper types stand in for users of the system: a node that records the sprite frames it is
 * shown, and an interval action written outside the engine's own set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "core/ActionManager.h"
#include "2d/AnimateFrames.h"
#include "2d/Call.h"
#include "2d/CameraOrbit.h"
#include "2d/CurveTo.h"
#include "2d/Delay.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/FadeTo.h"
#include "2d/FrameDisplay.h"
#include "2d/Hide.h"
#include "2d/MoveBy.h"
#include "2d/MoveTo.h"
#include "2d/Parallel.h"
#include "2d/Place.h"
#include "2d/RemoveSelf.h"
#include "2d/Repeat.h"
#include "2d/RepeatForever.h"
#include "2d/RotateBy.h"
#include "2d/ScaleTo.h"
#include "2d/Sequence.h"
#include "2d/Show.h"
#include "2d/SpriteFrame.h"
#include "2d/TintTo.h"
#include "LogCapture.h"

using namespace engine;

namespace {

// Shows sprite frames, as sprites will.
class FrameNode : public Node, public FrameDisplay {
public:
    // Keeps bare pointers without retaining them, so the test has to hold the frames as long as
    // "shown" and "current" are compared.
    void setSpriteFrame(SpriteFrame* frame) override {
        shown.push_back(frame);
        current = frame;
    }
    SpriteFrame* getSpriteFrame() const override { return current; }
    std::vector<SpriteFrame*> shown;
    SpriteFrame* current = nullptr;
};

// A bar fill of the system's kind: an interval action of its own.
class FillTo : public IntervalAction {
public:
    // The new action belongs to the release pool, so a caller has to run or retain it to keep it.
    static FillTo* create(float duration, float to) {
        auto* fill = new FillTo();
        fill->initWithDuration(duration);
        fill->to_ = to;
        fill->autorelease();
        return fill;
    }
    // The base call comes first because it records the target and resets the timing that update
    // depends on. The scale drops to 0 here, at the start, and not at the first tick.
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        target->setScaleX(0);
    }
    // The argument is the finished share of the duration, from 0 to 1. With a goal of 0.8, halfway
    // gives 0.8 * 0.5 = 0.4.
    void update(float t) override {
        if (getTarget()) getTarget()->setScaleX(to_ * t);
    }
    // Copies the settings only: the clone has no target and no elapsed time.
    FillTo* clone() const override { return create(getDuration(), to_); }
    Action* reverse() const override { return nullptr; }

private:
    float to_ = 0;
};

// For values reached by adding floats over many ticks, where an exact comparison could fail on
// rounding.
bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

}  // namespace

class ActionTest : public StageTest {
protected:
    // The base setup has to run first, since it provides the scene. The scene keeps the node alive
    // for the test, so the pointer itself owns nothing.
    void SetUp() override {
        StageTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    Node* node = nullptr;
};

TEST_F(ActionTest, EachKindReachesItsEndStateExactlyAtItsDuration) {
    // A row describes one action lasting exactly one second. An empty prepare means a new node's
    // state will do. The Delay row accepts any end state, so it tests just the lifetime.
    struct Case {
        const char* kind;
        std::function<void(Node*)> prepare;
        std::function<Action*()> make;
        std::function<bool(Node*)> atEnd;
    };
    // The composite rows reach one second by different sums: Sequence adds 0.5 + 0.5, Parallel
    // takes the longer of 1 and 0.25, and Repeat runs 0.25 four times. Relative actions start from
    // the prepared state, so MoveBy ends at (10 + 30, 10 - 10) = (40, 0).
    const Case cases[] = {
        {"MoveTo", nullptr, [] { return MoveTo::create(1.0f, Vec2(100, 50)); },
         [](Node* n) { return n->getPosition() == Vec2(100, 50); }},
        {"MoveBy", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1.0f, Vec2(30, -10)); },
         [](Node* n) { return near(n->getPositionX(), 40) && near(n->getPositionY(), 0); }},
        {"ScaleTo", nullptr, [] { return ScaleTo::create(1.0f, 2.0f, 0.5f); },
         [](Node* n) { return n->getScaleX() == 2.0f && n->getScaleY() == 0.5f; }},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1.0f, 80); },
         [](Node* n) { return near(n->getRotation(), 90); }},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1.0f); },
         [](Node* n) { return n->getOpacity() == 255; }},
        {"FadeOut", nullptr, [] { return FadeOut::create(1.0f); }, [](Node* n) { return n->getOpacity() == 0; }},
        {"FadeTo", nullptr, [] { return FadeTo::create(1.0f, 100); }, [](Node* n) { return n->getOpacity() == 100; }},
        {"TintTo", nullptr, [] { return TintTo::create(1.0f, 10, 20, 30); },
         [](Node* n) { return n->getColor() == Color3B(10, 20, 30); }},
        {"CurveTo", nullptr, [] { return CurveTo::create(1.0f, CurveConfig{{0, 100}, {100, 100}, {100, 0}}); },
         [](Node* n) { return n->getPosition() == Vec2(100, 0); }},
        {"CameraOrbit", nullptr, [] { return CameraOrbit::create(1.0f, 1, 0, 0, 90, 90, 0); },
         [](Node* n) { return near(n->getOrbitCamera().angleZ, 90) && near(n->getOrbitCamera().angleX, 90); }},
        {"Delay", nullptr, [] { return Delay::create(1.0f); }, [](Node*) { return true; }},
        {"Sequence", nullptr,
         [] { return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10)), nullptr); },
         [](Node* n) { return near(n->getPositionX(), 10) && near(n->getPositionY(), 10); }},
        {"Parallel", nullptr,
         [] { return Parallel::create(MoveBy::create(1.0f, Vec2(10, 0)), FadeTo::create(0.25f, 0)); },
         [](Node* n) { return near(n->getPositionX(), 10) && n->getOpacity() == 0; }},
        {"Repeat", nullptr, [] { return Repeat::create(MoveBy::create(0.25f, Vec2(5, 0)), 4); },
         [](Node* n) { return near(n->getPositionX(), 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Node* target = Node::create();
        scene->addChild(target);
        // Runs before the action is started, because relative actions take their starting point
        // from the target.
        if (c.prepare) c.prepare(target);
        Action* action = target->runAction(c.make());
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->getDuration(), 1.0f);
        // After 59 of 60 ticks, about 0.983 s, the action must still be running. The last tick
        // must both reach the end state and remove the action, so finishing early or one tick late
        // fails.
        step(1.0f / 60, 59);
        EXPECT_EQ(target->getNumberOfRunningActions(), 1u);
        step(1.0f / 60);
        EXPECT_TRUE(c.atEnd(target));
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, HalfwayStatesFollowTheElapsedTime) {
    node->setOpacity(0);
    node->runAction(MoveTo::create(2.0f, Vec2(100, 0)));
    node->runAction(FadeIn::create(2.0f));
    // A quarter of the 2 seconds, hence a quarter of the 100 units.
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    // Half of 255 is 127.5, which has to round up; cutting off the fraction would give 127.
    EXPECT_EQ(node->getOpacity(), 128);
}

TEST_F(ActionTest, InstantKindsAndCallsRunAtTheNextTick) {
    int calls = 0;
    node->setVisible(false);
    node->runAction(Show::create());
    node->runAction(Place::create(Vec2(7, 8)));
    node->runAction(Call::create([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(node->isVisible());
    // A tick of no length is enough for actions without a duration. Until it comes, runAction has
    // only queued them, as the two checks above show.
    step(0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    node->runAction(Hide::create());
    step(0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionAddedDuringATickFirstStepsAtTheNext) {
    std::vector<std::string> order;
    // Interval, repeat count and delay are all 0, so the timer fires once, at the first tick.
    node->schedule(
        [&](float) {
            order.push_back("timer");
            node->runAction(Call::create([&] { order.push_back("call from timer"); }));
        },
        0.0f, 0, 0.0f, "once");
    node->runAction(Call::create([&] {
        order.push_back("call");
        node->runAction(Call::create([&] { order.push_back("call from call"); }));
    }));
    step(0.1f);
    // Actions run before timers within a tick. Both add a new call while the tick is under way,
    // and neither call may run before the next one.
    EXPECT_EQ(order, (std::vector<std::string>{"call", "timer"}));
    step(0.1f);
    // The late calls run in the order they were added. The one from the call comes first, as its
    // creator ran before the timer.
    EXPECT_EQ(order, (std::vector<std::string>{"call", "timer", "call from call", "call from timer"}));
}

TEST_F(ActionTest, ACallRunsByHandAndInASequenceWithItsTarget) {
    Node* seen = nullptr;
    Call* byHand = Call::create([&](Node* target) { seen = target; });
    // Run by hand, the call has no target, so the function receives null.
    byHand->execute();
    EXPECT_EQ(seen, nullptr);
    node->runAction(Sequence::create(Delay::create(0.5f), Call::create([&](Node* target) { seen = target; }), nullptr));
    step(0.25f);
    EXPECT_EQ(seen, nullptr);
    // The delay ends at exactly 0.5 s, and the call after it runs in that same tick with the
    // sequence's target.
    step(0.25f);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionTest, ASequenceHandsLeftoverTimeToTheNextAction) {
    node->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(10, 0)), MoveBy::create(1.0f, Vec2(0, 10)), nullptr));
    // One long tick: the first move takes 1.0 s of it and the second gets the remaining 0.5 s,
    // half of its 10 units.
    step(1.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(node->getPositionY(), 5);
}

TEST_F(ActionTest, RepeatCountsWholeRoundsUpTo864000) {
    int shown = 0;
    // A round lasts 1 + 2 + 0 = 3 s, so the whole is 2,592,000 s. A float holds whole numbers
    // exactly up to 16,777,216, so whole-second steps add up without rounding here.
    Repeat* repeat = Repeat::create(
        Sequence::create(FadeIn::create(1.0f), Delay::create(2.0f), Call::create([&] { ++shown; }), nullptr), 864000);
    ASSERT_NE(repeat, nullptr);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 864000.0f * 3);
    node->runAction(repeat);
    step(1.0f, 30);
    // 30 s make 10 rounds. The next 300,000 s add 100,000 more, so a single tick must run the call
    // once for every round it spans.
    EXPECT_EQ(shown, 10);
    step(300000.0f);  // a long frame catches up round by round
    EXPECT_EQ(shown, 100010);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // This step alone is as long as the whole repeat, much more than is left. The count must stop
    // at 864,000 and not run past it.
    step(3.0f * 864000);
    EXPECT_EQ(shown, 864000);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverStartsEachRoundFromTheTargetsState) {
    RepeatForever* spin = RepeatForever::create(RotateBy::create(1.0f, 90));
    node->runAction(spin);
    // 2.5 s are two full rounds, 180 degrees, and half of a third, 45 more. A round that went back
    // to the first starting angle would not reach 225.
    step(0.5f, 5);
    EXPECT_NEAR(node->getRotation(), 225, 1e-3);
    EXPECT_FALSE(spin->isDone());
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    LogCapture log;
    // An endless action has no end for a sequence to wait for, so create refuses it with null and
    // logs an error. The capture must exist before this call.
    EXPECT_EQ(Sequence::create(RepeatForever::create(Delay::create(1)), nullptr), nullptr);
    EXPECT_GT(log.errorCount(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Action* move = MoveBy::create(1.0f, Vec2(10, 0));
    move->setTag(5);
    Action* fade = FadeOut::create(1.0f);
    fade->setTag(5);
    Action* turn = RotateBy::create(1.0f, 90);
    node->runAction(move);
    node->runAction(fade);
    node->runAction(turn);
    EXPECT_EQ(node->getActionByTag(5), move);
    EXPECT_EQ(node->getActionByTag(6), nullptr);
    EXPECT_EQ(move->getTarget(), node);

    // Stops just the first action with the tag. The fade shares tag 5 and is found next, while the
    // stopped move loses its target.
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), fade);
    EXPECT_EQ(move->getTarget(), nullptr);
    node->stopAction(turn);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // No tick has come before this one, so the untouched position and opacity show that the
    // stopped actions left no trace.
    step(1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, PausedTargetsNeitherStepNorAge) {
    ActionManager& manager = director().getActionManager();
    node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    step(0.5f);
    manager.pauseTarget(node);
    EXPECT_TRUE(manager.isTargetPaused(node));
    // Longer than the action itself. Had the paused time counted, the move would jump to 10 on
    // resuming; instead it goes on from 0.5 s to 0.75 s, which is 7.5.
    step(5.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    manager.resumeTarget(node);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 7.5f);
}

TEST_F(ActionTest, RemovingTheTargetWithCleanupStopsItsActionsMidSequence) {
    int after = 0;
    // Counted while the child does not exist yet, so that returning to this number proves the
    // child was freed and not merely detached.
    const std::size_t before = Node::liveNodeCount();
    {
        // No pointer to the child is kept beyond this block, since the sequence removes it and the
        // last reference may go with it.
        Node* child = Node::create();
        node->addChild(child);
        child->runAction(Sequence::create(Delay::create(0.5f), RemoveSelf::create(), Call::create([&] { ++after; }),
                                          nullptr));
    }
    EXPECT_EQ(Node::liveNodeCount(), before + 1);
    step(0.5f);
    // Gives the trailing call one more chance to run. It would do so here if the removal had left
    // the sequence in place.
    step(0);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);  // the cleanup stopped the rest of the sequence
    EXPECT_EQ(Node::liveNodeCount(), before);
}

TEST_F(ActionTest, ReverseUndoesAndCloneRunsAgain) {
    struct Case {
        const char* kind;
        std::function<Action*()> make;
        bool reversible;
    };
    // The reversible rows know their own change and can undo it. The others name a goal and not
    // the start they came from, so they have nothing to reverse to.
    const Case cases[] = {
        {"MoveBy", [] { return MoveBy::create(1, Vec2(10, 5)); }, true},
        {"RotateBy", [] { return RotateBy::create(1, 45); }, true},
        {"Sequence", [] { return Sequence::create(MoveBy::create(1, Vec2(10, 0)), RotateBy::create(1, 30), nullptr); },
         true},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(0, 3)), 2); }, true},
        {"CameraOrbit", [] { return CameraOrbit::create(1, 1, 2, 0, 90, 90, -30); }, true},
        {"MoveTo", [] { return MoveTo::create(1, Vec2(1, 1)); }, false},
        {"ScaleTo", [] { return ScaleTo::create(1, 2); }, false},
        {"TintTo", [] { return TintTo::create(1, 0, 0, 0); }, false},
        {"CurveTo", [] { return CurveTo::create(1, CurveConfig{}); }, false},
        {"FadeTo", [] { return FadeTo::create(1, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Node* target = Node::create();
        scene->addChild(target);
        target->setPosition(3, 4);
        Action* action = c.make();
        // Made anew in each round and before reverse(), so a message from an earlier row cannot
        // satisfy the check.
        LogCapture log;
        Action* reversed = action->reverse();
        if (!c.reversible) {
            EXPECT_EQ(reversed, nullptr);
            EXPECT_TRUE(log.contains("reverse() not supported"));
            continue;
        }
        ASSERT_NE(reversed, nullptr);
        // The forward part is a clone, so the original stays unused and the reverse has to work
        // from an action that never ran. Both halves together must bring the target back to (3, 4)
        // with no rotation.
        target->runAction(Sequence::create(action->clone(), reversed, nullptr));
        // 4 s in all, which fits the longest row: the Sequence takes 2 s forward and 2 s back.
        // Shorter rows have ended by then.
        step(0.5f, 8);
        EXPECT_NEAR(target->getPositionX(), 3, 1e-3);
        EXPECT_NEAR(target->getPositionY(), 4, 1e-3);
        EXPECT_NEAR(target->getRotation(), 0, 1e-3);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    }
    // The reverse of a camera orbit ends where the orbit began.
    Node* target = Node::create();
    scene->addChild(target);
    // The orbit turns from 0 by 90 degrees, so its reverse starts at 90 and ends at 0.
    target->runAction(CameraOrbit::create(0.3f, 1, 0, 0, 90, 90, 0)->reverse());
    step(0.3f);
    EXPECT_NEAR(target->getOrbitCamera().angleZ, 0, 1e-4);
    // Fades and visibility reverse into each other.
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
}

TEST_F(ActionTest, AClonedSequenceRunsOnItsOwnTarget) {
    Sequence* original = Sequence::create(MoveBy::create(1, Vec2(10, 0)), Delay::create(1), nullptr);
    original->setTag(3);
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(original);
    // Cloned after the original was started, yet the copy must begin on its own node with its own
    // elapsed time. The tag is carried over.
    Action* copy = other->runAction(original->clone());
    EXPECT_EQ(copy->getTag(), 3);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_FLOAT_EQ(other->getPositionX(), 5);
    // Stops the original halfway. The clone has to go on to 10, which it could not if the two
    // shared their inner actions.
    node->stopAllActions();
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
}

TEST_F(ActionTest, AnActionAlreadyRunningIsNotAddedTwice) {
    LogCapture log;
    Action* move = MoveBy::create(1, Vec2(10, 0));
    node->runAction(move);
    Node* other = Node::create();
    scene->addChild(other);
    // An action has one target at a time. The second run is refused with an error, since taking it
    // over would break the run on the first node.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_GT(log.errorCount(), 0u);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

TEST_F(ActionTest, AnimateFramesShowsEachFrameInTurnAndRestoresTheOriginal) {
    auto* sprite = new FrameNode();
    sprite->autorelease();
    scene->addChild(sprite);
    SpriteFrame* original = SpriteFrame::create("sheet.png", Rect(0, 0, 1, 1));
    SpriteFrame* a = SpriteFrame::create("sheet.png", Rect(0, 0, 10, 10));
    SpriteFrame* b = SpriteFrame::create("sheet.png", Rect(10, 0, 10, 10));
    RefVector<SpriteFrame> held;  // the frames outlive the frames of the test
    for (SpriteFrame* frame : {original, a, b}) held.pushBack(frame);
    sprite->setSpriteFrame(original);
    // Forgets the original frame set just above, so the list compared below holds what the
    // animation showed.
    sprite->shown.clear();

    // The null entry is skipped and takes no time: two frames of 0.5 s, played twice, give 2.0 s.
    // Counting it would give 3.0 s.
    AnimateFrames* animate = AnimateFrames::create({a, nullptr, b}, 0.5f, 2, true);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 2.0f);
    sprite->runAction(animate);
    step(0.25f);
    EXPECT_EQ(sprite->current, a);
    step(0.5f);
    EXPECT_EQ(sprite->current, b);
    // The ticks fall at 0.25, 0.75, 1.25 and 1.75 s, in the middle of each frame's time, and the
    // last reaches 2.0 s and brings back the original frame.
    step(0.5f, 2);
    step(0.25f);
    EXPECT_EQ(sprite->shown, (std::vector<SpriteFrame*>{a, b, a, b, original}));
    EXPECT_EQ(sprite->current, original);

    LogCapture log;
    EXPECT_EQ(AnimateFrames::create({}, 0.5f), nullptr);
    EXPECT_EQ(AnimateFrames::create({a}, 0), nullptr);
    node->runAction(AnimateFrames::create({a}, 0.5f));  // a node that shows no frames
    EXPECT_TRUE(log.contains("shows no sprite frames"));
    // A target that cannot show frames is logged, but the action still runs out its 0.5 s and is
    // removed.
    step(0.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ASubclassedIntervalActionStartsAndFillsToItsEnd) {
    // Neither 0 nor the goal, so the reset at the start can be told from a value left alone.
    node->setScaleX(0.7f);
    node->runAction(FillTo::create(0.5f, 0.8f));
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.0f);  // started at run
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.4f);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.8f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
