#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "2d/ColorLayer.h"
#include "2d/Label.h"
#include "2d/Node.h"
#include "2d/TextNodeKinds.h"
#include "2d/Texture.h"
#include "core/CustomCommand.h"
#include "core/QuadCommand.h"
#include "core/Renderer.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using namespace engine;

namespace {

// A text kind of the test's own, and a class derived from it (not text).
class TestText : public Node {};
class FancyTestText : public TestText {};

struct RegisterTestText {
    RegisterTestText() { TextNodeKinds::registerClass<TestText>(); }
} registerTestText;

// A widget that keeps the flags it was last drawn with, and a text kind of
// the test's own derived from it.
class FlagsWidget : public Widget {
public:
    void draw(Renderer*, const AffineTransform&, uint32_t flags) override { drawnFlags.push_back(flags); }
    std::vector<uint32_t> drawnFlags;
};
class FlagsText : public FlagsWidget {};

struct RegisterFlagsText {
    RegisterFlagsText() { TextNodeKinds::registerClass<FlagsText>(); }
} registerFlagsText;

// Queues one custom command that counts like a full-screen quad of two triangles.
class CustomQuadNode : public Node {
public:
    void draw(Renderer* renderer, const AffineTransform&, uint32_t) override {
        command_.init(kDrawCommandOrder);
        command_.func = [renderer, this] {
            ran.push_back(getName());
            renderer->addDrawnBatches(1);
            renderer->addDrawnVertices(6);
        };
        renderer->addCommand(&command_);
    }
    static std::vector<std::string> ran;

private:
    CustomCommand command_;
};
std::vector<std::string> CustomQuadNode::ran;

// The root of a widget tree: drawn in two passes when visited without a filter.
class TwoPassRoot : public Node {
public:
    void visit(Renderer* renderer, const AffineTransform& t, uint32_t flags, const NodeFilter& filter) override {
        if (filter) {
            Node::visit(renderer, t, flags, filter);
        } else {
            visitInTwoPasses(renderer, t, flags);
        }
    }
};

template <typename T>
T* make(const std::string& name) {
    auto* node = new T();
    node->setName(name);
    node->autorelease();
    return node;
}

std::vector<std::string> drawn(const Renderer& renderer) {
    std::vector<std::string> out;
    for (const DrawRecord& r : renderer.getDrawRecords()) out.push_back(r.name + "/" + drawPassName(r.pass));
    return out;
}

}  // namespace

class RendererTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene->setName("scene");
        CustomQuadNode::ran.clear();
    }
    Renderer& renderer() { return director().getRenderer(); }
};

TEST_F(RendererTest, DrawsFollowDrawingOrderAndSkipHiddenSubtrees) {
    Node* a = make<Node>("a");
    Node* b = make<Node>("b");
    Node* hidden = make<Node>("hidden");
    scene->addChild(a, 2);
    scene->addChild(b, -1);
    scene->addChild(hidden, 0);
    hidden->addChild(make<Node>("under hidden"));
    hidden->setVisible(false);
    a->addChild(make<Node>("a child"));
    step(0);
    EXPECT_EQ(drawn(renderer()),
              (std::vector<std::string>{"b/single", "scene/single", "a/single", "a child/single"}));
}

TEST_F(RendererTest, AWidgetTreeDrawsEverythingButTextFirstThenExactTextClasses) {
    TwoPassRoot* root = make<TwoPassRoot>("root");
    scene->addChild(root);
    TestText* label = make<TestText>("label");
    root->addChild(label);
    label->addChild(make<Node>("icon in label"));
    root->addChild(make<FancyTestText>("fancy"));
    root->addChild(make<Node>("panel"));
    scene->addChild(make<TestText>("outside"), 1);  // not in a widget tree: one plain pass
    step(0);
    EXPECT_EQ(drawn(renderer()), (std::vector<std::string>{
                                     "scene/single",
                                     "root/not-text", "icon in label/not-text", "fancy/not-text", "panel/not-text",
                                     "label/text",
                                     "outside/single",
                                 }));
    EXPECT_TRUE(TextNodeKinds::isText(label));
    EXPECT_FALSE(TextNodeKinds::isText(root->getChildByName("fancy")));
}

TEST_F(RendererTest, AFrameDrawsEachWidgetTreeInTwoPassesTextsLast) {
    const auto add = [](Node* node, const char* name, Node* parent) {
        node->setName(name);
        parent->addChild(node);
        return node;
    };
    Node* panel = add(Layout::create(), "panel", scene);
    add(Text::create("Title", "Arial", 20), "title", panel);
    Node* row = add(Layout::create(), "row", panel);
    add(Text::create("3", "Arial", 20), "count", row);
    add(ImageView::create(), "icon", row);
    Button* ok = Button::create();
    ok->setTitleText("OK");
    ok->getTitleRenderer()->setName("ok title");
    add(ok, "ok", panel);
    // Outside any widget tree: drawn where it stands, in the plain pass.
    add(Label::createWithSystemFont("free", "Arial", 20), "free", scene);
    // A text widget alone is a widget tree of its own.
    add(Text::create("alone", "Arial", 20), "alone", scene);

    step(0);
    EXPECT_EQ(drawn(renderer()), (std::vector<std::string>{
                                     "scene/single",
                                     "panel/not-text", "row/not-text", "icon/not-text", "ok/not-text",
                                     "title/text", "count/text", "ok title/text",
                                     "free/single",
                                     "alone/text",
                                 }));
    EXPECT_EQ(renderer().getDrawPass(), DrawPass::Single);
}

TEST_F(RendererTest, BothPassesOfAWidgetTreeSeeTheSameMovedTransforms) {
    auto* root = createAutoreleased<FlagsWidget>();
    auto* picture = createAutoreleased<FlagsWidget>();
    auto* text = createAutoreleased<FlagsText>();
    scene->addChild(root);
    root->addChild(picture);
    root->addChild(text);
    step(0);
    root->setPosition(10, 20);  // both children move with it
    step(0);
    step(0);
    for (FlagsWidget* drawnWidget : {static_cast<FlagsWidget*>(picture), static_cast<FlagsWidget*>(text)}) {
        ASSERT_EQ(drawnWidget->drawnFlags.size(), 3u);
        EXPECT_NE(drawnWidget->drawnFlags[0] & Node::kFlagTransformDirty, 0u);  // new on the stage
        EXPECT_NE(drawnWidget->drawnFlags[1] & Node::kFlagTransformDirty, 0u);
        EXPECT_EQ(drawnWidget->drawnFlags[2] & Node::kFlagTransformDirty, 0u);
    }
}

TEST_F(RendererTest, StatisticsCountBatchesAndVerticesPerFrame) {
    CustomQuadNode* custom = make<CustomQuadNode>("custom");
    scene->addChild(custom);
    step(0);
    EXPECT_EQ(renderer().getDrawnBatches(), 1u);
    EXPECT_EQ(renderer().getDrawnVertices(), 6u);

    // Two colour layers in a row share a batch; a custom draw between them breaks it.
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 175), 10, 10), 1);
    scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 175), 10, 10), 2);
    step(0);
    EXPECT_EQ(renderer().getDrawnBatches(), 2u);
    EXPECT_EQ(renderer().getDrawnVertices(), 6u + 2 * Renderer::kVerticesPerQuad);
    custom->setLocalZOrder(1);
    step(0);
    EXPECT_EQ(renderer().getDrawnBatches(), 3u);
    EXPECT_EQ(CustomQuadNode::ran, (std::vector<std::string>{"custom", "custom", "custom"}));
}

TEST_F(RendererTest, CommandsRunByGlobalOrderThenQueueOrder) {
    CustomQuadNode* first = make<CustomQuadNode>("first");
    CustomQuadNode* top = make<CustomQuadNode>("top");
    CustomQuadNode* bottom = make<CustomQuadNode>("bottom");
    CustomQuadNode* second = make<CustomQuadNode>("second");
    top->setGlobalZOrder(10);
    bottom->setGlobalZOrder(-10);
    scene->addChild(first);
    scene->addChild(top);
    scene->addChild(bottom);
    scene->addChild(second);
    step(0);
    EXPECT_EQ(CustomQuadNode::ran, (std::vector<std::string>{"bottom", "first", "second", "top"}));
}

TEST_F(RendererTest, AGlobalZDrawsANodeWithAllItHoldsAmongItsSiblings) {
    // A toast raised over a later shade of its layer: its text comes with it,
    // a child with a global z below 0 goes before it, and the layer's later
    // sibling stays after the whole layer.
    Node* layer = make<Node>("layer");
    scene->addChild(layer);
    CustomQuadNode* toast = make<CustomQuadNode>("toast");
    toast->addChild(make<CustomQuadNode>("text"));
    CustomQuadNode* back = make<CustomQuadNode>("back");
    back->setGlobalZOrder(-1);
    toast->addChild(back, 5);
    layer->addChild(toast, 90);
    layer->addChild(make<CustomQuadNode>("shade"), 9998);
    scene->addChild(make<CustomQuadNode>("later"), 1);
    toast->setGlobalZOrder(90);  // set once among its siblings: it moves
    step(0);
    const std::vector<std::string> order{"shade", "back", "toast", "text", "later"};
    EXPECT_EQ(CustomQuadNode::ran, order);
    std::vector<std::string> recorded;
    for (const DrawRecord& r : renderer().getDrawRecords()) {
        if (r.name != "scene" && r.name != "layer") recorded.push_back(r.name);
    }
    EXPECT_EQ(recorded, order);
}

TEST_F(RendererTest, VisibilityIsTheRectangleMeetingTheVisibleArea) {
    struct Case {
        const char* trace;
        AffineTransform transform;
        Size size;
        bool visible;
    } cases[] = {
        {"inside", AffineTransform::translation(10, 10), {100, 100}, true},
        {"touching the right edge", AffineTransform::translation(640, 0), {10, 10}, true},
        {"beyond the right edge", AffineTransform::translation(641, 0), {10, 10}, false},
        {"below the bottom", AffineTransform::translation(0, -20), {10, 10}, false},
        {"above the top", AffineTransform::translation(0, 1137), {10, 10}, false},
        {"larger than the view", AffineTransform::translation(-100, -100), {2000, 2000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        EXPECT_EQ(renderer().checkVisibility(c.transform, c.size), c.visible);
    }
}

namespace {

// A quad command of `quads` quads at the global order, drawn with the texture.
QuadCommand quadCommand(float globalOrder, Texture* texture, std::size_t quads) {
    const std::vector<Quad> corners(quads);
    QuadCommand command;
    command.init(globalOrder, texture, nullptr, BlendFunc(), corners.data(), corners.size(), AffineTransform(), 0);
    return command;
}

std::vector<float> runOrders(const Renderer& renderer) {
    std::vector<float> orders;
    for (const CommandRecord& r : renderer.getCommandRecords()) orders.push_back(r.globalOrder);
    return orders;
}

}  // namespace

// The renderer keeps its copies of quad commands from frame to frame: each
// frame must still count what was queued in it, as it was when queued.
TEST_F(RendererTest, EachFrameRunsTheQuadsQueuedInItAsTheyWereWhenQueued) {
    Texture* atlas = Texture::createWithSize("atlas", 4, 4);
    Texture* other = Texture::createWithSize("other", 4, 4);
    Renderer r;
    struct Frame {
        const char* trace;
        std::vector<std::pair<float, std::size_t>> queued;  // (global order, quads), atlas then other alternating
        std::size_t batches;
        std::vector<float> orders;
    } frames[] = {
        {"a large batch first", {{0, 500}, {0, 1}, {0, 1}}, 3, {0, 0, 0}},
        {"fewer and smaller commands", {{0, 2}}, 1, {0}},
        {"more commands than before, out of order", {{3, 1}, {-1, 4}, {3, 1}, {0, 0}, {-1, 2}}, 2, {-1, -1, 0, 3, 3}},
        {"nothing", {}, 0, {}},
        {"the large batch again", {{0, 500}}, 1, {0}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.trace);
        r.beginFrame();
        std::size_t quads = 0;
        for (std::size_t i = 0; i < frame.queued.size(); ++i) {
            QuadCommand command = quadCommand(frame.queued[i].first, i % 2 == 0 ? atlas : other, frame.queued[i].second);
            r.addCommand(&command);
            quads += frame.queued[i].second;
            // The node's command may change once queued: the queued copy stays.
            command.init(99, nullptr, nullptr, BlendFunc(), nullptr, 0, AffineTransform(), 0);
        }
        r.render();
        EXPECT_EQ(r.getDrawnVertices(), quads * Renderer::kVerticesPerQuad);
        EXPECT_EQ(r.getDrawnBatches(), frame.batches);
        EXPECT_EQ(runOrders(r), frame.orders);
    }
}

// A command queued while the frame runs waits for the next run.
TEST_F(RendererTest, AQuadQueuedDuringTheRunRunsNext) {
    Texture* atlas = Texture::createWithSize("atlas", 4, 4);
    Renderer r;
    CustomCommand late;
    late.func = [&r, atlas] {
        const QuadCommand command = quadCommand(5, atlas, 3);
        r.addCommand(&command);
    };
    r.beginFrame();
    const QuadCommand first = quadCommand(0, atlas, 1);
    r.addCommand(&first);
    r.addCommand(&late);
    r.render();
    EXPECT_EQ(r.getDrawnVertices(), 1 * Renderer::kVerticesPerQuad);
    // The counters and records run on until the next frame begins.
    r.render();
    EXPECT_EQ(r.getDrawnVertices(), 4 * Renderer::kVerticesPerQuad);
    EXPECT_EQ(runOrders(r), (std::vector<float>{0, 0, 5}));
}

TEST_F(RendererTest, AFrameRecordsOnlyItsOwnDraws) {
    // A frame of fewer draws after one of more: the records kept for reuse never show.
    Node* root = make<Node>("root");
    Node* first = make<Node>("a-first-node-with-a-long-name");
    Node* second = make<Node>("second");
    root->addChild(first);
    root->addChild(second);
    Renderer renderer;
    renderer.beginFrame();
    root->visit(&renderer, AffineTransform::identity(), 0, NodeFilter());
    EXPECT_EQ(drawn(renderer), (std::vector<std::string>{"root/single", "a-first-node-with-a-long-name/single",
                                                         "second/single"}));
    first->removeFromParent();
    second->setName("renamed");
    renderer.beginFrame();
    EXPECT_TRUE(renderer.getDrawRecords().empty());
    root->visit(&renderer, AffineTransform::identity(), 0, NodeFilter());
    EXPECT_EQ(drawn(renderer), (std::vector<std::string>{"root/single", "renamed/single"}));
    EXPECT_EQ(renderer.getDrawRecords()[1].node, second);
    renderer.reset();
    EXPECT_EQ(renderer.getDrawRecords().size(), 0u);
}
