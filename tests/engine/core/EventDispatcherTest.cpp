/*
 * Sends touches and custom events through the dispatcher and compares what the listeners write
 * into one list. A touch enters at the view, which passes its phases on to the dispatcher.
 * Listeners are called by fixed priority or by the drawing order of their nodes; a one-by-one
 * listener may claim a touch and swallow it, and batch listeners get what is left. In the list B,
 * M, E and C stand for began, moved, ended and cancelled, and a batch entry ends with its number
 * of touches. The recorders write into the fixture, so they must not be called once it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "2d/Node.h"
#include "LogCapture.h"
#include "core/EventCustom.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerCustom.h"
#include "core/EventListenerTouchAllAtOnce.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/Renderer.h"
#include "core/Touch.h"

using namespace engine;

class EventDispatcherTest : public StageTest {
protected:
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // A one-by-one listener that writes "<name><phase>" for each phase it hears.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claim, bool swallow) {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the claim are captured by value, since the listener is called long after
        // recorder has returned. The value returned here decides whether the listener hears the
        // touch's later phases.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            heard.push_back(name + "B");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + "M"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + "E"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + "C"); };
        return listener;
    }
    EventListenerTouchAllAtOnce* batchRecorder(const std::string& name) {
        EventListenerTouchAllAtOnce* listener = EventListenerTouchAllAtOnce::create();
        // Builds one callback for each phase. phase is kept as a bare pointer, which is sound
        // because the callers pass string literals.
        auto write = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                heard.push_back(name + phase + std::to_string(touches.size()));
            };
        };
        listener->onTouchesBegan = write("B");
        listener->onTouchesMoved = write("M");
        listener->onTouchesEnded = write("E");
        listener->onTouchesCancelled = write("C");
        return listener;
    }
    // The scene's reference keeps the node alive after the pool has let go of its own. A higher z
    // is drawn later and so hears a touch earlier.
    Node* onStage(int z = 0) {
        Node* node = Node::create();
        scene->addChild(node, z);
        return node;
    }
    // A tap is a began and an ended at one point, with no move between: a claiming listener writes
    // B and E.
    void tap() { view->tap(ViewPoint{100, 100}); }

    std::vector<std::string> heard;
};

TEST_F(EventDispatcherTest, OrderIsFixedBelowZeroThenFrontToBackThenFixedAboveZero) {
    Node* back = onStage(0);
    Node* front = onStage(5);
    Node* middle = onStage(0);  // same z as back, later arrival: in front of it
    Node* child = Node::create();
    back->addChild(child, -1);  // drawn before its parent: behind it
    // The listeners are added in a mixed order so that the expected list cannot come from the
    // order of registration. None claims or swallows, so the touch reaches all eight and each
    // writes its B alone.
    dispatcher().addEventListenerWithFixedPriority(recorder("fixed+2", false, false), 2);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("back", false, false), back);
    dispatcher().addEventListenerWithFixedPriority(recorder("fixed-1", false, false), -1);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("child", false, false), child);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("front", false, false), front);
    dispatcher().addEventListenerWithFixedPriority(recorder("fixed-5", false, false), -5);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("middle", false, false), middle);
    dispatcher().addEventListenerWithFixedPriority(recorder("fixed+1", false, false), 1);

    tap();
    // The drawing order is child, back, middle, front, and the nodes hear it reversed. Fixed
    // priorities run upwards on both sides of them: -5 and -1 before, 1 and 2 after.
    EXPECT_EQ(heard, (std::vector<std::string>{"fixed-5B", "fixed-1B", "frontB", "middleB", "backB", "childB",
                                               "fixed+1B", "fixed+2B"}));
}

TEST_F(EventDispatcherTest, AGlobalZPutsANodeInFrontOfTheDrawingOrder) {
    Node* low = onStage(10);
    Node* high = onStage(0);
    // The global order counts before the local one: 1 here beats the local 10 of low, which would
    // otherwise be in front.
    high->setGlobalZOrder(1);
    // What the raised node holds is raised with it.
    Node* held = Node::create();
    high->addChild(held);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("low", false, false), low);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("high", false, false), high);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("held", false, false), held);
    tap();
    // held comes before high because a child with z 0 is drawn after its parent, and so in front
    // of it.
    EXPECT_EQ(heard, (std::vector<std::string>{"heldB", "highB", "lowB"}));
}

TEST_F(EventDispatcherTest, SetPriorityMovesAFixedListener) {
    EventListenerTouchOneByOne* a = recorder("a", false, false);
    dispatcher().addEventListenerWithFixedPriority(a, 1);
    dispatcher().addEventListenerWithFixedPriority(recorder("b", false, false), 2);
    // Going from 1 to 3 takes the listener behind b, which stays at 2.
    dispatcher().setPriority(a, 3);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"bB", "aB"}));
    LogCapture log;
    // Zero is refused here as it is at registration, and the listener keeps its 3.
    dispatcher().setPriority(a, 0);
    EXPECT_GT(log.errorCount(), 0u);
    EXPECT_EQ(a->getFixedPriority(), 3);
}

TEST_F(EventDispatcherTest, OnlyTheClaimingListenerFollowsATouch) {
    Node* front = onStage(1);
    Node* back = onStage(0);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("front", false, false), front);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("back", true, false), back);
    view->drag(ViewPoint{10, 10}, ViewPoint{20, 20}, 1, 0);
    // front heard the touch begin but returned false, so the move and the end go to back alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"frontB", "backB", "backM", "backE"}));
}

TEST_F(EventDispatcherTest, ASwallowedTouchGoesToNoLaterListenerAndLeavesTheBatch) {
    Node* front = onStage(1);
    Node* back = onStage(0);
    // The batch listener sits on the scene itself, which is behind both nodes.
    dispatcher().addEventListenerWithSceneGraphPriority(batchRecorder("all"), scene);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("back", true, false), back);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("front", true, true), front);

    view->drag(ViewPoint{10, 10}, ViewPoint{20, 20}, 1, 0);
    // A swallowed touch is gone for the others from its first phase on: back is not even asked to
    // claim it, and the batch is not called with an empty list.
    EXPECT_EQ(heard, (std::vector<std::string>{"frontB", "frontM", "frontE"}));

    // Claimed without swallowing: the touch stays in the batch.
    heard.clear();
    dispatcher().removeEventListenersForTarget(front);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"backB", "allB1", "backE", "allE1"}));
}

TEST_F(EventDispatcherTest, TwoTouchesSplitBetweenASwallowingWidgetAndTheBatch) {
    Node* widget = onStage(1);
    dispatcher().addEventListenerWithSceneGraphPriority(batchRecorder("all"), scene);
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The touches below are at 100 and 600, so the widget claims and swallows the first and the
    // batch is left with one touch in each phase.
    listener->onTouchBegan = [](Touch* touch, Event*) { return touch->getLocation().x < 320; };  // left half only
    dispatcher().addEventListenerWithSceneGraphPriority(listener, widget);

    // The ids are not positions in the arrays: 7 and 8 have to be matched by value from one phase
    // to the next.
    const intptr_t ids[2] = {7, 8};
    const float xs[2] = {100, 600};
    const float ys[2] = {500, 500};
    view->handleTouchesBegin(2, ids, xs, ys);
    view->handleTouchesMove(2, ids, xs, ys);
    view->handleTouchesEnd(2, ids, xs, ys);
    EXPECT_EQ(heard, (std::vector<std::string>{"allB1", "allM1", "allE1"}));
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
    // The end of a touch also ends its claim. A claim left behind would still name a touch the
    // view no longer tracks.
    EXPECT_TRUE(listener->getClaimedTouches().empty());
}

TEST_F(EventDispatcherTest, SceneGraphListenersHearOnlyWhileTheirNodeIsOnStage) {
    Node* node = Node::create();
    // The test keeps its own reference, since the node is off the stage for part of the time and
    // no parent holds it then. The release at the end pairs with this.
    node->retain();
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("n", false, false), node);
    tap();
    EXPECT_TRUE(heard.empty());
    scene->addChild(node);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"nB"}));
    // Removal without cleanup leaves the listener registered: it falls silent, and hears again
    // once the node is back on stage and resumed.
    node->removeFromParentAndCleanup(false);
    tap();
    EXPECT_EQ(heard.size(), 1u);
    scene->addChild(node);
    // Being on stage is not enough: a paused node hears nothing until it is resumed.
    node->pause();
    tap();
    EXPECT_EQ(heard.size(), 1u);
    node->resume();
    tap();
    EXPECT_EQ(heard.size(), 2u);
    node->release();
}

TEST_F(EventDispatcherTest, ListenersChangedDuringADispatchTakeEffectAfterIt) {
    EventListenerTouchOneByOne* second = recorder("second", false, false);
    EventListenerTouchOneByOne* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("first");
        // Removal and addition differ in the dispatch that is running. The removed listener is not
        // called although its turn was still to come, while the added one, whose priority 3 would
        // also put it later, has to wait for another event.
        dispatcher().removeEventListener(second);
        dispatcher().addEventListenerWithFixedPriority(recorder("added", false, false), 3);
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(first, 1);
    dispatcher().addEventListenerWithFixedPriority(second, 2);
    // The arrays are temporaries that die at the end of this statement, so the pointers are good
    // for the length of the call.
    view->handleTouchesBegin(1, std::vector<intptr_t>{0}.data(), std::vector<float>{1}.data(),
                             std::vector<float>{1}.data());
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(second->isRegistered());
}

TEST_F(EventDispatcherTest, CustomEventsReachListenersByNameUntilStopped) {
    Node* node = onStage();
    std::vector<std::string> got;
    // Serves as an address to recognise: the listeners compare it and do not read through it.
    void* payload = &got;
    dispatcher().addCustomEventListener(Renderer::kEventRendererRecreated, [&](EventCustom* e) {
        got.push_back("fixed");
        EXPECT_EQ(e->getUserData(), payload);
    });
    auto* graph = EventListenerCustom::create(Renderer::kEventRendererRecreated, [&](EventCustom* e) {
        got.push_back("graph");
        EXPECT_EQ(e->getCurrentTarget(), node);
    });
    dispatcher().addEventListenerWithSceneGraphPriority(graph, node);
    dispatcher().addCustomEventListener("other", [&](EventCustom*) { got.push_back("other"); });

    // The name is written out here while the listeners used the constant, so the test also pins
    // the constant's text.
    dispatcher().dispatchCustomEvent("event_renderer_recreated", payload);
    // The scene graph listener comes first although it was added second: addCustomEventListener
    // ranks its listeners behind those of the nodes.
    EXPECT_EQ(got, (std::vector<std::string>{"graph", "fixed"}));

    got.clear();
    auto* stopper = EventListenerCustom::create("event_renderer_recreated", [&](EventCustom* e) {
        got.push_back("stopper");
        e->stopPropagation();
    });
    // Priority -1 puts the stopper before the other two, so stopping there keeps the event from
    // both.
    dispatcher().addEventListenerWithFixedPriority(stopper, -1);
    dispatcher().dispatchCustomEvent("event_renderer_recreated", payload);
    EXPECT_EQ(got, (std::vector<std::string>{"stopper"}));

    // Removal goes by event name and takes the node's listener along with the fixed ones. The
    // listener for "other" stays, as the last dispatch shows.
    dispatcher().removeCustomEventListeners("event_renderer_recreated");
    got.clear();
    dispatcher().dispatchCustomEvent("event_renderer_recreated");
    dispatcher().dispatchCustomEvent("other");
    EXPECT_EQ(got, (std::vector<std::string>{"other"}));
}

TEST_F(EventDispatcherTest, RegistrationRefusesWhatCannotHear) {
    LogCapture log;
    EventListenerTouchOneByOne* noCallback = EventListenerTouchOneByOne::create();
    dispatcher().addEventListenerWithFixedPriority(noCallback, 1);
    EventListenerTouchOneByOne* zero = recorder("zero", false, false);
    dispatcher().addEventListenerWithFixedPriority(zero, 0);
    EventListenerTouchOneByOne* twice = recorder("twice", false, false);
    dispatcher().addEventListenerWithFixedPriority(twice, 1);
    dispatcher().addEventListenerWithFixedPriority(twice, 2);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("null node", false, false), nullptr);
    // Four registrations are refused: no callback, priority zero, a listener already registered,
    // and a null node. What remains is the first registration of twice, which keeps its priority
    // 1.
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    EXPECT_GE(log.errorCount(), 4u);  // one line at least per refusal
    EXPECT_EQ(twice->getFixedPriority(), 1);
}

TEST_F(EventDispatcherTest, ADestroyedNodeTakesItsListenersWithIt) {
    {
        Node* node = onStage();
        dispatcher().addEventListenerWithSceneGraphPriority(recorder("gone", false, false), node);
        dispatcher().addEventListenerWithSceneGraphPriority(batchRecorder("gone all"), node);
        EXPECT_EQ(dispatcher().getListenerCount(), 2u);
        node->removeFromParent();
    }
    // The pool may still hold the node after the scene has let go. The step drains it, so the
    // count below is read when the node is destroyed.
    step(0);
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
    tap();
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, ADisabledListenerOrDispatcherHearsNothing) {
    EventListenerTouchOneByOne* listener = recorder("l", false, false);
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    listener->setEnabled(false);
    tap();
    listener->setEnabled(true);
    // The first tap met a disabled listener, this one meets a disabled dispatcher. Neither switch
    // drops the registration, as the last tap is heard.
    dispatcher().setEnabled(false);
    tap();
    EXPECT_TRUE(heard.empty());
    dispatcher().setEnabled(true);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"lB"}));
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNodeAndFinish) {
    const std::size_t before = Node::liveNodeCount();
    Node* button = onStage();
    int finished = 0;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // The handler removes the node it belongs to and then reads from it. That works because the
    // dispatch keeps the node, and the callback being run with its captures, alive until the
    // handler returns.
    listener->onTouchEnded = [button, &finished](Touch*, Event*) {
        button->removeFromParent();  // the scene held the last reference
        finished = button->getChildrenCount() == 0 ? 1 : 0;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, button);
    // Without this step the pool would still hold the node during the tap, and the handler would
    // not be removing the last reference.
    step(0);  // the pool lets go of the node
    tap();
    EXPECT_EQ(finished, 1);
    // No further step is needed: the node and its listener are gone by the time the tap returns.
    EXPECT_EQ(Node::liveNodeCount(), before);
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}
