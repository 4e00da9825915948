/*
 * Checks how the main scene's touch chain hands the phases of a touch to its nodes, and how the
 * scene opens, closes, hides and queries them. Touches sent to the view reach the scene, which
 * offers each phase to the chain by descending priority; recording nodes write what they get into
 * one log, and the order of that log is the main thing checked. Showing windows, swallowing nodes,
 * animations and forced tutorial steps change who is offered a phase. Opening or closing a screen
 * also writes show and hide entries, so tests clear the log before a gesture they check on its
 * own.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TouchChainStage.h"
#include "core/EventTouch.h"
#include "ui/Widget.h"

namespace chain_test {
namespace {

// A node that borrowed widgets and placed them under itself and elsewhere;
// it joins no chain.
class BorrowingNode : public RecordingNode {
public:
    static BorrowingNode* create() {
        // The log pointer stays null here, and the recording handlers write through it, so this
        // node must not be handed a touch phase or a show or hide call.
        auto* node = new (std::nothrow) BorrowingNode();
        node->init();
        node->autorelease();
        node->setTouchChainPriority(10);
        node->setName("borrower");
        return node;
    }
    void borrow(engine::Widget* widget) { poolWidgets.push_back(widget); }
    std::size_t borrowed() const { return poolWidgets.size(); }
};

using TouchChainTest = Stage;

// With no nodes, the four phases are answered with false, the queries too, and hiding or tapping
// does nothing.
TEST_F(TouchChainTest, EmptyChainTakesNothingAndKnowsNothing) {
    const TouchChainOwner::Touches none;
    EXPECT_FALSE(scene->chainTouchesBegan(none, nullptr));
    EXPECT_FALSE(scene->chainTouchesMoved(none, nullptr));
    EXPECT_FALSE(scene->chainTouchesEnded(none, nullptr));
    EXPECT_FALSE(scene->chainTouchesCancelled(none, nullptr));
    EXPECT_FALSE(scene->isChildWindowShowing());
    EXPECT_FALSE(scene->isChildMoving());
    EXPECT_FALSE(scene->isChildScaling());
    EXPECT_FALSE(scene->isChildRequesting());
    EXPECT_FALSE(scene->isChildAnimationShowing());
    engine::Vec2 position;
    engine::Size size;
    int32_t align = 0;
    EXPECT_FALSE(scene->getChildUIButtonInfo(&position, &size, &align));
    scene->hideAll(nullptr);
    tap(100, 100);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchChainTest, PhasesGoInPriorityOrderUntilOneTakesThem) {
    addNode("low", 10);
    RecordingNode* mid = addNode("mid", 20);
    addNode("high", 30);
    // Taking a phase stops that phase alone. The low node gets no press, yet it is offered the
    // release, because taking the press does not reserve the rest of the gesture.
    mid->takesBegan = true;
    tap(100, 100);
    // Nobody takes the release: it passes every node, highest first.
    EXPECT_EQ(log, (Log{"high:began", "mid:began", "high:ended", "mid:ended", "low:ended"}));
    EXPECT_EQ(mid->lastTouchCount, 1u);
}

// The chain looks for a showing window before it offers a phase in order, so the higher node is
// passed over although it would take everything. Of two windows the one with the higher priority
// wins.
TEST_F(TouchChainTest, WindowShowingNodeTakesEveryPhaseAlone) {
    RecordingNode* high = addNode("high", 30);
    RecordingNode* window = addNode("window", 20);
    RecordingNode* second = addNode("second", 10);
    high->takesBegan = high->takesMoved = high->takesEnded = true;
    window->window = true;
    second->window = true;
    drag(100, 100, 200, 100, 2);
    // It answers false, and still the dispatch stops with it.
    EXPECT_EQ(log, (Log{"window:began", "window:moved", "window:moved", "window:ended"}));
}

TEST_F(TouchChainTest, SwallowingNodeTakesItsPhaseAlone) {
    addNode("high", 30);
    RecordingNode* swallower = addNode("swallower", 20);
    // Just the move phase is swallowed, so the press and release take the usual round. The higher
    // node misses the move because a swallowing node is sought before the ordinary round.
    swallower->setTouchMovedSwallowing(true);
    drag(100, 100, 200, 100, 1);
    EXPECT_EQ(log, (Log{"high:began", "swallower:began", "swallower:moved", "high:ended", "swallower:ended"}));
}

// Visibility and the enabled flag act differently. The hidden node is still enabled and gets the
// release in the later pass, in priority order. The disabled node is visible and gets nothing,
// even with its window set.
TEST_F(TouchChainTest, HiddenNodeGetsOnlyTheSecondReleasePassAndCancels) {
    RecordingNode* hidden = addNode("hidden", 30);
    RecordingNode* disabled = addNode("disabled", 20);
    addNode("low", 10);
    hidden->setVisible(false);
    hidden->window = true;  // not in the first pass: it does not see the window
    disabled->setTouchChainEnabled(false);
    disabled->window = true;
    tap(100, 100);
    EXPECT_EQ(log, (Log{"low:began", "hidden:ended", "low:ended"}));

    log.clear();
    pressAndCancel(100, 100);
    // The cancel tests no visibility: the hidden node's window takes it alone.
    EXPECT_EQ(log, (Log{"low:began", "hidden:cancelled"}));
}

// An animation does not affect the press, which both nodes hear, but the cancel goes to the
// animating node alone, past the higher one.
TEST_F(TouchChainTest, AnimationTakesTheCancelAlone) {
    addNode("high", 30);
    RecordingNode* animating = addNode("animating", 20);
    animating->animation = true;
    pressAndCancel(100, 100);
    EXPECT_EQ(log, (Log{"high:began", "animating:began", "animating:cancelled"}));
}

TEST_F(TouchChainTest, ForcedTutorialStepLetsOnlyTheGuideAndItsNodesRelease) {
    RecordingNode* guide = addNode("guide", 40);
    addNode("other", 30);
    RecordingNode* target = addNode("target", 20);
    RecordingNode* swallower = addNode("swallower", 10);
    guide->guide = true;
    guide->inGuide = true;
    target->inGuide = true;
    swallower->setTouchEndedSwallowing(true);  // out of the guide: passed over
    // The steps differ in the forced flag alone, so the change between the two logs comes from it.
    // Both are loaded at once, since the table is read once per test.
    loadSteps({{1, "x|anything", true}, {2, "x|anything", false}});
    play(1);
    tap(100, 100);
    // The guide hears the release twice: first as the guide layer, then again as a node that is in
    // the guide. The press is not restricted and reaches everyone.
    EXPECT_EQ(log, (Log{"guide:began", "other:began", "target:began", "swallower:began", "guide:ended",
                        "guide:ended", "target:ended"}));

    log.clear();
    play(2);
    tap(100, 100);
    // With an unforced step the guide is still asked first. After it declines, the swallowing node
    // takes the release alone, and being in the guide no longer matters.
    EXPECT_EQ(log, (Log{"guide:began", "other:began", "target:began", "swallower:began", "guide:ended",
                        "swallower:ended"}));
}

// The guide layer is offered the release before the other nodes, so when it takes it nothing
// further is sent.
TEST_F(TouchChainTest, GuideLayerTakingTheReleaseEndsIt) {
    RecordingNode* guide = addNode("guide", 40);
    addNode("other", 30);
    guide->guide = true;
    guide->takesEnded = true;
    tap(100, 100);
    EXPECT_EQ(log, (Log{"guide:began", "other:began", "guide:ended"}));
}

// A repeated priority, one below 1 and a disabled node are reported as errors but still added,
// which gives the four nodes counted below.
TEST_F(TouchChainTest, MisusedPrioritiesAreLoggedAndKept) {
    LogCapture logs;
    RecordingNode* first = addNode("first", 20);
    EXPECT_EQ(logs.errorCount(), 0u);
    addNode("twin", 20);
    EXPECT_TRUE(logs.contains("priority already in it"));
    RecordingNode* zero = addNode("zero", 0);
    EXPECT_TRUE(logs.contains("priority below 1"));
    RecordingNode* disabled = RecordingNode::create("disabled", 5, &log);
    disabled->setTouchChainEnabled(false);
    scene->addChild(disabled);
    scene->addTouchChainNode(disabled);
    EXPECT_TRUE(logs.contains("joins the chain disabled"));
    EXPECT_EQ(scene->getChainNodes().size(), 4u);
    // The chain is sorted by priority and not by arrival: the disabled node joined later with 5
    // and stands before the one with 0.
    EXPECT_EQ(scene->getChainNodes().back(), zero);

    tap(100, 100);
    // The zero-priority node comes after every positive one.
    EXPECT_EQ(log.back(), "zero:ended");

    // Removal goes by priority, so both nodes with 20 leave at once. The chain list is then 5, 0
    // by priority, while the list of added nodes keeps the order of joining.
    scene->removeTouchChainNode(20);
    EXPECT_EQ(scene->getChainNodes(), (std::vector<TouchChainNode*>{disabled, zero}));
    EXPECT_EQ(scene->getAddedNodes(), (std::vector<TouchChainNode*>{zero, disabled}));
    // The removed nodes stay in the scene graph: that is the caller's part.
    EXPECT_EQ(first->getParent(), scene);
    // A priority that no node has changes nothing.
    scene->removeTouchChainNode(77);
    EXPECT_EQ(scene->getChainNodes().size(), 2u);
}

TEST_F(TouchChainTest, NullNodeIsRefused) {
    LogCapture logs;
    scene->addTouchChainNode(nullptr);
    EXPECT_TRUE(logs.contains("null node"));
    EXPECT_TRUE(scene->getChainNodes().empty());
    EXPECT_TRUE(scene->getAddedNodes().empty());
}

// The state queries apply no visibility or enabled test, unlike the touch phases. A hidden,
// disabled node that is moving still makes the scene report movement.
TEST_F(TouchChainTest, QueriesAskEveryNodeWhateverItsState) {
    RecordingNode* node = addNode("node", 10);
    node->setVisible(false);
    node->setTouchChainEnabled(false);
    node->moving = true;
    node->window = true;
    node->animation = true;
    EXPECT_TRUE(scene->isChildMoving());
    EXPECT_TRUE(scene->isChildWindowShowing());
    EXPECT_TRUE(scene->isChildAnimationShowing());
    EXPECT_FALSE(scene->isChildScaling());
    EXPECT_FALSE(scene->isChildRequesting());
}

// Hiding a node also disables it, which keeps it out of the later release pass too. It stays in
// the chain, so it can be shown again without joining anew.
TEST_F(TouchChainTest, HideAllSparesOneNode) {
    RecordingNode* a = addNode("a", 30);
    RecordingNode* b = addNode("b", 20);
    scene->hideAll(b);
    EXPECT_EQ(log, (Log{"a:hide"}));
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(a->isTouchChainEnabled());
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->isTouchChainEnabled());
    scene->hideAll(nullptr);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(scene->getChainNodes().size(), 2u);
}

TEST_F(TouchChainTest, OpeningAScreenHidesTheOthersAndClosingShowsThePreviousOne) {
    RecordingNode* menu = addNode("menu", 9011);
    RecordingNode* first = RecordingNode::create("first", 0, &log);
    RecordingNode* second = RecordingNode::create("second", 0, &log);
    // The opener shows the screen, hides the others, then shows it again.
    scene->openLayer(first);
    EXPECT_EQ(log, (Log{"first:show", "menu:hide", "first:show"}));
    // The priority 0 given at creation is replaced by the opener. Priority, tag and z-order get
    // the same number, which is why a screen can later be closed by its tag. The next screen gets
    // 2002, as numbers go up by two.
    EXPECT_EQ(first->getTouchChainPriority(), 2000);
    EXPECT_EQ(first->getTag(), 2000);
    EXPECT_EQ(first->getLocalZOrder(), 2000);
    scene->openLayer(second);
    EXPECT_EQ(second->getTouchChainPriority(), 2002);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->isTouchChainEnabled());
    EXPECT_TRUE(second->isVisible());

    log.clear();
    tap(100, 100);
    // Only the screen on top hears the tap.
    EXPECT_EQ(log, (Log{"second:began", "second:ended"}));

    log.clear();
    // The screen opened before comes back, shown and enabled. The menu stays hidden, since another
    // screen is still open.
    scene->doCloseLayer(2002);
    EXPECT_EQ(scene->getChildByTag(2002), nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isTouchChainEnabled());
    EXPECT_EQ(log.back(), "first:show");
    EXPECT_FALSE(menu->isVisible());
}

// The counter has 3000 numbers: the last is 2000 + 2 * 2999 = 7998, and the 3001st screen starts
// again at 2000. Each screen is closed before the next opens, so a reused number meets no open
// screen.
TEST_F(TouchChainTest, ScreenCounterWrapsAfterItsLastNumber) {
    std::vector<int> priorities;
    for (int i = 0; i < 3001; ++i) {
        RecordingNode* node = RecordingNode::create("s", 0, &log);
        scene->openLayer(node);
        priorities.push_back(node->getTouchChainPriority());
        scene->doCloseLayer(node->getTag());
    }
    EXPECT_EQ(priorities[0], 2000);
    EXPECT_EQ(priorities[2999], 7998);
    EXPECT_EQ(priorities[3000], 2000);
    EXPECT_TRUE(scene->getChainNodes().empty());
}

TEST_F(TouchChainTest, HandlerMayCloseAScreenOfTheChainBeingDispatched) {
    RecordingNode* top = RecordingNode::create("top", 0, &log);
    RecordingNode* other = RecordingNode::create("other", 0, &log);
    scene->openLayer(other);
    scene->openLayer(top);
    // Opening the top screen hid and disabled this one. It is switched on again so that the
    // dispatch includes it.
    other->setVisible(true);
    other->setTouchChainEnabled(true);
    // The top screen closes the other one, which the dispatch under way still
    // offers the release to.
    top->onEnded = [this, other] { scene->doCloseLayer(other->getTag()); };
    log.clear();
    tap(100, 100);
    // Closing the other screen hides and shows the remaining one in the middle of the dispatch.
    // The closed node still gets its release afterwards, so the dispatch must work from its own
    // list and keep removed nodes alive until it ends.
    EXPECT_EQ(log, (Log{"top:began", "other:began", "top:ended", "top:hide", "top:show", "other:ended"}));
    EXPECT_EQ(scene->getChainNodes(), (std::vector<TouchChainNode*>{top}));
}

// A paused scene drops the press and the release. Enabling the scene's touch chain again is enough
// to let touches through; no separate resume call is made.
TEST_F(TouchChainTest, PausedSceneDropsTouches) {
    addNode("node", 10);
    scene->pauseGame();
    tap(100, 100);
    EXPECT_TRUE(log.empty());
    scene->setTouchChainEnabled(false);
    tap(100, 100);
    EXPECT_TRUE(log.empty());
    scene->setTouchChainEnabled(true);
    tap(100, 100);
    EXPECT_EQ(log, (Log{"node:began", "node:ended"}));
}

TEST_F(TouchChainTest, LaterCloseWaitsForTheNextFrame) {
    RecordingNode* screen = RecordingNode::create("screen", 0, &log);
    scene->openLayer(screen);
    scene->doCloseLayerLater(screen->getTag());
    // The screen is still in place right after the call; 2000 is the number the first opened
    // screen gets. One director step carries out the close, which also takes the node out of the
    // chain.
    EXPECT_NE(scene->getChildByTag(2000), nullptr);
    director().step(1.0f / 60);
    EXPECT_EQ(scene->getChildByTag(2000), nullptr);
    EXPECT_TRUE(scene->getChainNodes().empty());
}

TEST_F(TouchChainTest, LeavingTheSceneGivesBorrowedWidgetsBack) {
    BorrowingNode* node = BorrowingNode::create();
    // Keeps the node alive after it leaves the scene, so that its list and children can still be
    // checked. The widget placed elsewhere is retained for the same reason, and both are released
    // at the end.
    node->retain();
    scene->addChild(node);
    engine::Widget* own = engine::Widget::create();
    engine::Widget* elsewhere = engine::Widget::create();
    elsewhere->retain();
    node->addChild(own);
    scene->addChild(elsewhere);
    node->borrow(own);
    node->borrow(elsewhere);
    node->recycleWidgetPool();
    // Handed back while the node stays: nothing is detached.
    EXPECT_EQ(elsewhere->getParent(), scene);
    EXPECT_EQ(node->borrowed(), 2u);

    // Leaving the scene empties the list of borrowed widgets and detaches them wherever they hang,
    // even from a parent that is not this node.
    node->removeFromParent();
    EXPECT_EQ(node->borrowed(), 0u);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(elsewhere->getParent(), nullptr);
    elsewhere->release();
    node->release();
}

// The lookup tests the direct parent and does not climb: the child's grandparent is the scene, yet
// asking for a MainScene gives null. A node with no parent also gives null and logs a message.
TEST_F(TouchChainTest, ParentLayerIsTheParentOfTheAskedClass) {
    LogCapture logs;
    RecordingNode* node = RecordingNode::create("node", 1, &log);
    EXPECT_EQ(node->getParentLayer<MainScene>(), nullptr);
    EXPECT_TRUE(logs.contains("getParentLayer"));
    scene->addChild(node);
    EXPECT_EQ(node->getParentLayer<MainScene>(), scene);
    RecordingNode* child = RecordingNode::create("child", 1, &log);
    node->addChild(child);
    EXPECT_EQ(child->getParentLayer<MainScene>(), nullptr);
    EXPECT_EQ(child->getParentLayer<RecordingNode>(), node);
}

}  // namespace
}  // namespace chain_test
