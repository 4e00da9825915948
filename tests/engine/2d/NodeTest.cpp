/*
 * Covers the scene graph's Node, first by itself and then on a running stage. The plain tests
 * build small trees and check child order, lookups, refused adds, geometry, cascaded colour and
 * opacity, and type names. The NodeStageTest cases use the fixture's scene and step time by hand
 * to check enter and exit hooks, timers, actions and updates. Several of them compare counts of
 * live objects, which only settle after a step has drained the autorelease pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "StageFixture.h"
#include "2d/ColorLayer.h"
#include "2d/Layer.h"
#include "2d/MoveBy.h"
#include "2d/Node.h"
#include "2d/RepeatForever.h"
#include "2d/Scene.h"
#include "LogCapture.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerCustom.h"
#include "core/TypeName.h"

using engine::Node;
using engine::Vec2;

namespace {

// Returns the names in the order getChildren gives, which is the drawing order the z tests
// compare.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

// The node is autoreleased, so callers don't release it, and it must get a parent or a retain
// before the next step to live on.
Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Records its stage hooks into a shared log.
class HookNode : public Node {
public:
    explicit HookNode(std::string* log) : log_(log) {}
    // The entry is written before the base call, which goes on to the children. That is why a
    // parent's entry stands before those of its children in the log.
    void onEnter() override {
        *log_ += "+" + getName();
        Node::onEnter();
    }
    void onExit() override {
        *log_ += "-" + getName();
        Node::onExit();
    }
    void cleanup() override {
        *log_ += "c" + getName();
        Node::cleanup();
    }

private:
    // Not owned: the string must outlive the node, whose hooks write to it.
    std::string* log_;
};

HookNode* hookNode(std::string* log, const std::string& name) {
    auto* node = new HookNode(log);
    node->setName(name);
    node->autorelease();
    return node;
}

}  // namespace

namespace kingdom_test {
class ScreenProbe : public engine::Layer {};
// Both the template and its argument sit in a namespace, so typeName has to strip the two
// separately to give "Holder<ScreenProbe>".
template <typename T>
class Holder : public engine::Node {};
}  // namespace kingdom_test

TEST(NodeTest, ChildrenKeepDrawingOrderByZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    // "b" has -1 and "d" has 0; "a" and "c" share 1 and stand in the order they were added.
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "a", "c"}));

    // The local z set again, to the one it has, makes a new arrival: "a" goes behind "c".
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST(NodeTest, AGlobalZOrdersSiblingsBeforeTheirLocalZ) {
    Node* parent = Node::create();
    parent->addChild(named("mask"), 9998);
    parent->addChild(named("toast"), 90);
    parent->addChild(named("under"), 5);
    parent->addChild(named("behind"), -1);
    parent->getChildByName("toast")->setGlobalZOrder(90);
    parent->getChildByName("under")->setGlobalZOrder(-2);
    // The global z is compared first: "under" has -2, "behind" and "mask" have 0, "toast" has 90.
    // Between the two at 0 the local z decides, -1 before 9998.
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"under", "behind", "mask", "toast"}));
    // Before the parent's own draw: a global z below 0, or 0 and a local z below 0.
    std::vector<bool> before;
    for (const Node* child : parent->getChildren()) before.push_back(Node::drawsBeforeParent(child));
    EXPECT_EQ(before, (std::vector<bool>{true, true, false, false}));

    // Back to 0 it stands by its local z again, a new arrival.
    parent->getChildByName("toast")->setGlobalZOrder(0);
    parent->addChild(named("late"), 90);
    // "toast" and "late" share local z 90, and "toast" got there first, so it stands before
    // "late". Both come before "mask" at 9998, while "under" keeps its global -2 and stays in
    // front.
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"under", "behind", "toast", "late", "mask"}));
}

TEST(NodeTest, AGlobalZSetToTheValueItHasKeepsTheNodeBeforeItsEquals) {
    // The default global z, one above 0 and one below it (drawn before the parent).
    for (const float z : {0.0f, 90.0f, -2.0f}) {
        SCOPED_TRACE(z);
        Node* parent = Node::create();
        parent->addChild(named("first"), 1);
        parent->addChild(named("second"), 1);
        parent->getChildByName("first")->setGlobalZOrder(z);
        parent->getChildByName("second")->setGlobalZOrder(z);
        ASSERT_EQ(childNames(parent), (std::vector<std::string>{"first", "second"}));

        // Unlike setLocalZOrder, which makes a new arrival even with the same value, this call
        // must leave the order alone. Otherwise "first" would go behind "second".
        parent->getChildByName("first")->setGlobalZOrder(z);
        EXPECT_EQ(childNames(parent), (std::vector<std::string>{"first", "second"}));
    }
}

TEST(NodeTest, LookupsFindTheFirstChildInDrawingOrder) {
    Node* parent = Node::create();
    parent->addChild(named("late"), 2, 7);
    parent->addChild(named("early"), 0, 7);
    // The text form of addChild gives the child its name instead of a tag.
    parent->addChild(Node::create(), 0, "byName");
    EXPECT_EQ(parent->getChildByTag(7)->getName(), "early");
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_NE(parent->getChildByName("byName"), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);

    // Only the first match in drawing order goes, which is "early" with z 0; "late" has the same
    // tag and is found next.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7)->getName(), "late");
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(NodeTest, AddChildRefusesNullTakenAndCyclicChildren) {
    LogCapture log;
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    Node* other = Node::create();

    // The rows share one tree, so each refused add must leave it unchanged for the rows that
    // follow.
    struct Case {
        const char* trace;
        Node* parent;
        Node* child;
    } cases[] = {
        {"null child", root, nullptr},
        {"child with a parent", other, grandchild},
        {"node itself", child, child},
        {"an ancestor", grandchild, root},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        const std::size_t before = c.parent->getChildrenCount();
        // Cleared for each row, so an error logged by an earlier one can't satisfy the check
        // below.
        log.clear();
        c.parent->addChild(c.child);
        EXPECT_EQ(c.parent->getChildrenCount(), before);
        EXPECT_GT(log.errorCount(), 0u);
    }
    // A refused add must not touch the links either: the grandchild keeps its first parent and the
    // root still has none.
    EXPECT_EQ(grandchild->getParent(), child);
    EXPECT_EQ(root->getParent(), nullptr);
}

TEST(NodeTest, GeometryFollowsPositionAnchorScaleAndRotation) {
    // The anchor point lands on the position, so with a centre anchor the box of 100 x 50 at (10,
    // 20) starts at (10 - 50, 20 - 25) = (-40, -5). Scaled by 2 and 3 it is 200 x 150 and starts
    // at (-100, -75). Turned by 90 clockwise about its corner, the width of 100 points down, which
    // gives y from -100 to 0 and x from 0 to 50. An ignored anchor puts the lower left corner at
    // the position.
    struct Case {
        const char* trace;
        Vec2 position;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        bool ignoreAnchor;
        engine::Rect box;       // in the parent
        Vec2 worldOfOrigin;     // node (0, 0) in the parent (the parent is the root)
    } cases[] = {
        {"plain", {10, 20}, {0, 0}, 1, 1, 0, false, {10, 20, 100, 50}, {10, 20}},
        {"centre anchor", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, false, {-40, -5, 100, 50}, {-40, -5}},
        {"scaled about the anchor", {0, 0}, {0.5f, 0.5f}, 2, 3, 0, false, {-100, -75, 200, 150}, {-100, -75}},
        {"anchor ignored", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, true, {10, 20, 100, 50}, {10, 20}},
        {"quarter turn clockwise", {0, 0}, {0, 0}, 1, 1, 90, false, {0, -100, 50, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        Node* root = Node::create();
        Node* node = Node::create();
        root->addChild(node);
        node->setContentSize(engine::Size(100, 50));
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const engine::Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
        const Vec2 world = node->convertToWorldSpace(Vec2(0, 0));
        EXPECT_NEAR(world.x, c.worldOfOrigin.x, 1e-3);
        EXPECT_NEAR(world.y, c.worldOfOrigin.y, 1e-3);
        // The point goes to node space and back, so the two conversions must be each other's
        // inverse, whatever the values between them are.
        const Vec2 back = node->convertToNodeSpace(Vec2(33, 44));
        const Vec2 there = node->convertToWorldSpace(back);
        EXPECT_NEAR(there.x, 33, 1e-3);
        EXPECT_NEAR(there.y, 44, 1e-3);
    }
}

TEST(NodeTest, WorldConversionsChainThroughParentsAndAnchors) {
    Node* root = Node::create();
    Node* panel = Node::create();
    Node* button = Node::create();
    root->addChild(panel);
    panel->addChild(button);
    panel->setPosition(100, 200);
    panel->setScale(2);
    button->setContentSize(engine::Size(40, 20));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(10, 10);

    // The parent's scale applies to the child's position: 100 + 2 x 10 = 120 and 200 + 2 x 10 =
    // 220. The button's own anchor plays no part here.
    const Vec2 world = button->getWorldPosition();
    EXPECT_FLOAT_EQ(world.x, 120);
    EXPECT_FLOAT_EQ(world.y, 220);
    const Vec2 corner = button->convertToWorldSpace(Vec2(0, 0));  // (10 - 20, 10 - 10) x 2 + panel
    EXPECT_FLOAT_EQ(corner.x, 80);
    EXPECT_FLOAT_EQ(corner.y, 200);
    // The AR forms measure from the anchor point, so the button's world position comes out as (0,
    // 0).
    const Vec2 ar = button->convertToNodeSpaceAR(Vec2(120, 220));
    EXPECT_FLOAT_EQ(ar.x, 0);
    EXPECT_FLOAT_EQ(ar.y, 0);
    const Vec2 arWorld = button->convertToWorldSpaceAR(Vec2(0, 0));
    EXPECT_FLOAT_EQ(arWorld.x, 120);
    EXPECT_FLOAT_EQ(arWorld.y, 220);
}

TEST(NodeTest, CascadingOpacityAndColourReachTheDisplayedValues) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // no cascade yet

    parent->setCascadeOpacityEnabled(true);
    // The two opacities multiply: 128 x 128 / 255 is about 64.25, displayed as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);

    parent->setCascadeColorEnabled(true);
    parent->setColor(engine::Color3B(255, 0, 128));
    child->setColor(engine::Color3B(255, 255, 255));
    // White lets the parent's colour through unchanged, while the child's own colour stays as it
    // was set.
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), engine::Color3B(255, 255, 255));

    // Without the parent the displayed values must be worked out again from the child's own,
    // though its parent stays at opacity 0.
    parent->removeChild(child);  // out of the cascade
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 255, 255));
}

TEST(NodeTest, UserObjectAndIdentityFieldsAreKept) {
    const std::size_t before = engine::RefCounted::liveObjectCount();
    {
        Node* node = Node::create();
        // This reference keeps the node for the test and is given back at the end of the block, so
        // the pool holds the last one.
        node->retain();
        auto* object = new engine::RefCounted();
        node->setUserObject(object);
        object->release();  // the node keeps it
        EXPECT_EQ(node->getUserObject()->getReferenceCount(), 1u);
        // This is 2^53 + 1, which a double can't hold, so a detour through floating point would
        // change it.
        node->setDataIndex(9007199254740993LL);
        node->setTextDataId("lot_12");
        EXPECT_EQ(node->getDataIndex(), 9007199254740993LL);
        EXPECT_EQ(node->getTextDataId(), "lot_12");
        node->release();
    }
    // The step drains the pool and destroys the node, which lets go of the user object. The count
    // matches only when both are gone.
    engine::Director::getInstance().step(0);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}

TEST(NodeTest, TypeNameIsThePlainMostDerivedClassName) {
    Node* node = Node::create();
    engine::Layer* layer = engine::Layer::create();
    Node* colour = engine::ColorLayer::create();
    // Made with new and never given to the pool, so this one and the holder are released by hand
    // at the end.
    auto* probe = new kingdom_test::ScreenProbe();
    auto* holder = new kingdom_test::Holder<kingdom_test::ScreenProbe>();
    EXPECT_EQ(engine::typeName(node), "Node");
    EXPECT_EQ(engine::typeName(layer), "Layer");
    EXPECT_EQ(engine::typeName(colour), "ColorLayer");
    EXPECT_EQ(engine::typeName(probe), "ScreenProbe");
    EXPECT_EQ(engine::typeName(holder), "Holder<ScreenProbe>");
    EXPECT_EQ(engine::typeName(nullptr), "");
    EXPECT_EQ(engine::stripNamespaces("(anonymous namespace)::Inner"), "Inner");
    // Namespaces are stripped at each nesting level, while the space before the last bracket and
    // the pointer sign stay.
    EXPECT_EQ(engine::stripNamespaces("a::b::Map<c::Key, std::vector<d::E*> >"), "Map<Key, vector<E*> >");
    // One name per class, the same text on every thread, whatever was asked in between.
    const std::string* first = &engine::typeName(probe);
    EXPECT_EQ(&engine::plainTypeName(typeid(int)), &engine::plainTypeName(typeid(int)));
    EXPECT_EQ(&engine::typeName(probe), first);
    const std::string* other = nullptr;
    // The join comes before "other" is read, so the two threads never touch it at once.
    std::thread([&] { other = &engine::typeName(probe); }).join();
    EXPECT_EQ(other, first);
    probe->release();
    holder->release();
}

class NodeStageTest : public StageTest {};

TEST_F(NodeStageTest, StageHooksRunParentFirstOnEnterAndCleanupStopsEverything) {
    std::string log;
    HookNode* parent = hookNode(&log, "P");
    HookNode* child = hookNode(&log, "C");
    parent->addChild(child);
    EXPECT_FALSE(parent->isRunning());

    scene->addChild(parent);
    EXPECT_EQ(log, "+P+C");
    EXPECT_TRUE(child->isRunning());

    log.clear();
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    // The whole subtree leaves the stage before the cleanup of any node in it begins, and each
    // walk goes from parent to child.
    EXPECT_EQ(log, "-P-CcPcC");
    EXPECT_FALSE(child->isRunning());
    parent->release();
}

TEST_F(NodeStageTest, OffTheStageActionsAndTimersPauseAndResumeOnReturn) {
    Node* node = Node::create();
    // Held by the test, since the node spends several steps without a parent and the pool would
    // let it go.
    node->retain();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 1.0f, "tick");
    node->runAction(engine::MoveBy::create(4.0f, Vec2(40, 0)));
    step(1.0f);
    EXPECT_EQ(ticks, 1);
    // A move of 40 in 4 seconds makes 10 a second.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);

    // Without cleanup the timer and the action are only paused, so the node still counts one
    // running action.
    node->removeFromParentAndCleanup(false);
    step(1.0f, 3);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    scene->addChild(node);
    step(1.0f);
    EXPECT_EQ(ticks, 2);
    // It goes on from 10 to 20: the three seconds off the stage don't count.
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);

    node->removeFromParent();  // with cleanup
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    // Coming back revives nothing after a cleanup, so the tick count and the position stay as they
    // were.
    scene->addChild(node);
    step(1.0f, 2);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    node->release();
}

TEST_F(NodeStageTest, UpdateRunsEachFrameWhileOnStage) {
    struct Counter : Node {
        int frames = 0;
        float seconds = 0;
        void update(float dt) override {
            ++frames;
            seconds += dt;
        }
    };
    auto* counter = new Counter();  // held by the test until the scene holds it too
    counter->scheduleUpdate();  // off the stage: paused
    step(0.5f);
    EXPECT_EQ(counter->frames, 0);
    scene->addChild(counter);
    step(0.5f, 2);
    EXPECT_EQ(counter->frames, 2);
    // Two steps of half a second make 1.0; the half second before the node entered the stage is
    // not delivered later.
    EXPECT_FLOAT_EQ(counter->seconds, 1.0f);
    counter->unscheduleUpdate();
    step(0.5f);
    EXPECT_EQ(counter->frames, 2);
    counter->release();
}

TEST_F(NodeStageTest, ADestroyedNodeLeavesNoTimerBehind) {
    int ticks = 0;
    {
        Node* node = Node::create();
        scene->addChild(node);
        node->schedule([&](float) { ++ticks; }, 0.5f, "t");
        node->scheduleOnce([&](float) { ++ticks; }, 2.0f, "once");
        node->removeFromParentAndCleanup(false);  // no cleanup: only its destruction unschedules
    }
    step(0);  // the pool drain destroys it
    // Four seconds is well past both the 0.5 interval and the 2.0 delay, so a timer that was left
    // behind would have fired.
    step(1.0f, 4);
    EXPECT_EQ(ticks, 0);
}

TEST_F(NodeStageTest, BuildingAndTearingDownScenesAThousandTimesLeavesNothing) {
    // Drains the pool first, so that objects still waiting in it don't raise the starting counts.
    step(0);
    const std::size_t nodesBefore = Node::liveNodeCount();
    const std::size_t objectsBefore = engine::RefCounted::liveObjectCount();
    int heard = 0;
    for (int round = 0; round < 1000; ++round) {
        engine::Scene* next = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        next->addChild(layer);
        for (int i = 0; i < 3; ++i) {
            Node* node = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 175), 10, 10);
            layer->addChild(node, i);
            // Each node gets an action that never ends, a timer, an update and a listener. Each of
            // these is kept by some manager and could outlive the node if its removal failed to
            // undo it.
            node->runAction(engine::RepeatForever::create(engine::MoveBy::create(1.0f, Vec2(1, 0))));
            node->schedule([](float) {}, 0.25f, "timer");
            node->scheduleUpdate();
            auto* listener = engine::EventListenerCustom::create("leak_probe", [&heard](engine::EventCustom*) { ++heard; });
            director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        }
        director().replaceScene(next);
        step(0.1f);
        director().getEventDispatcher().dispatchCustomEvent("leak_probe");
    }
    // An empty scene takes the last round's place, so none of the built nodes should remain when
    // the counts are taken.
    director().replaceScene(engine::Scene::create());
    step(0.1f);
    step(0);
    // Three listeners hear each of the 1000 events. Listeners left from an earlier round would
    // push the number above 3000.
    EXPECT_EQ(heard, 3000);
    EXPECT_EQ(Node::liveNodeCount(), nodesBefore);
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), objectsBefore);
    EXPECT_EQ(director().getEventDispatcher().getListenerCount(), 0u);
    EXPECT_EQ(director().getActionManager().getTargetCount(), 0u);
}

TEST_F(NodeStageTest, ATimerMayRemoveItsOwnNodeAndFinish) {
    const std::size_t before = Node::liveNodeCount();
    Node* node = Node::create();
    scene->addChild(node);
    std::string seen;
    node->scheduleOnce(
        [node, &seen](float) {
            node->removeFromParent();
            seen = node->isRunning() ? "running" : "off the stage";
        },
        0.5f, "close");
    // Drains the pool, so only the scene holds the node when the timer fires.
    step(0);
    step(0.5f);
    EXPECT_EQ(seen, "off the stage");
    // The callback still uses the node after taking it off the stage, so the node must live until
    // the callback returns. It must also be gone by the end of the same step.
    EXPECT_EQ(Node::liveNodeCount(), before);
}
