/*
 * Checks the layer, gradient, parallax, clipping and line-drawing nodes by their geometry and by
 * what the renderer records. Some tests read a node's quad directly, with no frame run. The others
 * put nodes into the fixture's scene and run a frame with a step of zero time, because parallax
 * positions, scissor rectangles and draw counts are brought up to date there. After a change,
 * another step has to come before the renderer is read again.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "2d/ClipRectNode.h"
#include "2d/ColorLayer.h"
#include "2d/GradientLayer.h"
#include "2d/Layer.h"
#include "2d/ParallaxNode.h"
#include "2d/ShapeNode.h"
#include "LogCapture.h"
#include "core/QuadCommand.h"
#include "core/Renderer.h"

using namespace engine;

class LayerTest : public StageTest {};

TEST_F(LayerTest, LayersCoverTheWindowAndColourLayersKeepTheirColour) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    // Anchor and position are both set to the origin so that the bounding box is exactly the
    // window.
    layer->setAnchorPoint(Vec2(0, 0));
    layer->setPosition(0, 0);
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 640, 1136));

    ColorLayer* mask = ColorLayer::create(Color4B(0, 0, 0, 175));
    EXPECT_EQ(mask->getContentSize(), Size(640, 1136));
    EXPECT_EQ(mask->getColor(), Color3B(0, 0, 0));
    // The alpha given at creation becomes the node's opacity, and the quad below carries it in its
    // corners.
    EXPECT_EQ(mask->getOpacity(), 175);
    mask->changeWidthAndHeight(300, 50);
    EXPECT_EQ(mask->getContentSize(), Size(300, 50));
    const Quad quad = mask->buildQuad();
    EXPECT_EQ(quad.tr.position, Vec2(300, 50));
    EXPECT_EQ(quad.bl.color, Color4B(0, 0, 0, 175));
}

TEST_F(LayerTest, AGradientBlendsAlongItsDirectionAndTheNodeOpacityScalesIt) {
    GradientLayer* strip = GradientLayer::create(Color4B(255, 255, 255, 255), Color4B(255, 255, 255, 0));
    strip->changeWidthAndHeight(640, 20);
    Quad quad = strip->buildQuad();
    // Direction (0, -1) points down, so the start colour lies on the top corners and the
    // transparent end on the bottom ones.
    EXPECT_EQ(quad.tl.color.a, 255);  // default direction (0, -1): start at the top
    EXPECT_EQ(quad.tr.color.a, 255);
    EXPECT_EQ(quad.bl.color.a, 0);
    EXPECT_EQ(quad.br.color.a, 0);

    strip->setVector(Vec2(1, 0));  // left to right
    quad = strip->buildQuad();
    EXPECT_EQ(quad.bl.color.a, 255);
    EXPECT_EQ(quad.tr.color.a, 0);

    strip->setOpacity(128);
    quad = strip->buildQuad();
    // The start alpha of 255 scaled by an opacity of 128/255.
    EXPECT_EQ(quad.bl.color.a, 128);
    // A zero vector has no direction to blend along, so the previous one stays.
    strip->setVector(Vec2(0, 0));  // ignored
    EXPECT_EQ(strip->getVector(), Vec2(1, 0));

    strip->setStartColor(Color3B(255, 0, 0));
    strip->setEndColor(Color3B(0, 0, 255));
    // Along the diagonal the start is at the bottom left and the end at the top right. The other
    // corners lie midway, where red is 255 / 2, rounded to 128. The opacity of 128 is still set
    // but scales alpha alone, so red stays 255 at the start.
    strip->setVector(Vec2(1, 1));
    quad = strip->buildQuad();
    EXPECT_EQ(quad.bl.color.r, 255);
    EXPECT_EQ(quad.tr.color.b, 255);
    EXPECT_EQ(quad.tl.color.r, 128);  // across the direction: half way
}

TEST_F(LayerTest, ParallaxChildrenMoveAtTheirRatioAsTheContainerScrolls) {
    Node* container = Node::create();
    scene->addChild(container);
    ParallaxNode* parallax = ParallaxNode::create();
    container->addChild(parallax, 10);
    Node* city = Node::create();
    Node* mountain = Node::create();
    parallax->addChild(city, 1, Vec2(1, 1), Vec2(0, 0));
    // After the z come the ratio per axis and the offset: this child follows half of the
    // horizontal scroll and all of the vertical.
    parallax->addChild(mountain, -1, Vec2(0.5f, 1), Vec2(5, 0));

    container->setPosition(-200, -100);
    step(0);
    EXPECT_EQ(city->convertToWorldSpace(Vec2()), Vec2(-200, -100));
    EXPECT_EQ(mountain->convertToWorldSpace(Vec2()), Vec2(-95, -100));  // 5 + 0.5 x -200

    LogCapture log;
    // Without a ratio the child is refused and an error logged, so the count stays at 2.
    parallax->addChild(Node::create());
    EXPECT_EQ(parallax->getChildrenCount(), 2u);
    EXPECT_GT(log.errorCount(), 0u);
    // Scrolling again after the removal shows that the remaining child still moves by its own
    // ratio.
    parallax->removeChild(mountain);
    container->setPosition(-400, 0);
    step(0);
    EXPECT_EQ(city->convertToWorldSpace(Vec2()), Vec2(-400, 0));
}

TEST_F(LayerTest, AClipRectRecordsItsRegionAndLimitsHits) {
    ClipRectNode* clip = ClipRectNode::create(Rect(0, 0, 100, 50));
    clip->setPosition(10, 20);
    scene->addChild(clip);
    clip->addChild(Node::create());
    step(0);
    ASSERT_EQ(director().getRenderer().getScissorRects().size(), 1u);
    // The clip rectangle moved by the node's position. A depth of 0 after the frame means that the
    // region pushed was popped again.
    EXPECT_EQ(director().getRenderer().getScissorRects()[0], Rect(10, 20, 100, 50));
    EXPECT_EQ(director().getRenderer().getScissorDepth(), 0u);
    // The far corner is 10 + 100 by 20 + 50.
    EXPECT_TRUE(clip->containsWorldPoint(Vec2(110, 70)));  // edges included
    EXPECT_FALSE(clip->containsWorldPoint(Vec2(111, 70)));

    clip->setClippingEnabled(false);
    step(0);
    EXPECT_TRUE(director().getRenderer().getScissorRects().empty());
    // With clipping off no region is recorded, and points far outside the rectangle count as
    // inside.
    EXPECT_TRUE(clip->containsWorldPoint(Vec2(500, 500)));
}

TEST_F(LayerTest, AShapeNodeDrawsItsLinesUntilCleared) {
    ShapeNode* shape = ShapeNode::create();
    scene->addChild(shape);
    shape->drawLine(Vec2(0, 0), Vec2(10, 0), Color4F(1, 0, 0, 1));
    shape->drawLine(Vec2(0, 0), Vec2(0, 10), Color4F(1, 0, 0, 1));
    step(0);
    EXPECT_EQ(director().getRenderer().getDrawnBatches(), 1u);
    // Two lines of two vertices each, drawn together in one batch.
    EXPECT_EQ(director().getRenderer().getDrawnVertices(), 4u);
    shape->clear();
    step(0);
    EXPECT_EQ(director().getRenderer().getDrawnBatches(), 0u);
    EXPECT_TRUE(shape->getLines().empty());
}
