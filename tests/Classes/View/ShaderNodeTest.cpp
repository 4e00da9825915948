/*
 * Checks nodes that cover the window with one quad drawn by a custom command and a program of
 * their own. Setters store a parameter and pass it to the program state, where the tests read it;
 * drawing is judged from the renderer's counters after one step(). A node reacts to a recreated
 * renderer only while on the stage, and then takes a new program state, where an effect sprite
 * keeps its old one. A pointer to a node's state must therefore not be relied on across that
 * event.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ShaderStage.h"
#include "View/ShaderNode.h"
#include "View/ShaderNodeMasking.h"
#include "View/ShaderNodeRectHole.h"
#include "core/ShaderProgram.h"

namespace shader_test {
namespace {

using ShaderNodeTest = ShaderStage;

TEST_F(ShaderNodeTest, NodeDrawsOneWindowSizedQuadWhereverItIs) {
    ShaderNodeMasking* veil = ShaderNodeMasking::create();
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getQuadSize(), engine::Size(960, 640));
    EXPECT_EQ(veil->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(veil->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    const float* v = veil->getQuadVertices();
    // Six corners of two floats each form two triangles that share the diagonal from (0, 0) to
    // (960, 640).
    EXPECT_EQ(std::vector<float>(v, v + 12), (std::vector<float>{0, 0, 960, 0, 960, 640, 0, 0, 0, 640, 960, 640}));

    veil->setPosition(123, 45);
    scene->addChild(veil);
    // The quad took its size from the window when the node was created, so the size read at the
    // end is still 960 x 640.
    view->setFrameSize(1136, 640);  // a later window size changes nothing
    step(1.0f / 60);
    const engine::Renderer& renderer = director().getRenderer();
    ASSERT_EQ(renderer.getCommandRecords().size(), 1u);
    EXPECT_EQ(renderer.getCommandRecords()[0].type, engine::RenderCommand::Type::Custom);
    EXPECT_EQ(renderer.getDrawnBatches(), 1u);
    // A custom command bypasses the sprite batching, yet its one batch and the six corners of the
    // quad must show up in the renderer's counters.
    EXPECT_EQ(renderer.getDrawnVertices(), 6u);
    engine::ProgramState* state = veil->getProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getApplyCount(), 1);
    const engine::ProgramState::Attribute* position = state->findAttribute(ShaderNode::kPositionAttribute);
    ASSERT_NE(position, nullptr);
    // Two components per vertex and a stride of 0, which means tightly packed, match the plain
    // array of x and y values checked above.
    EXPECT_EQ(position->components, 2);
    EXPECT_FALSE(position->normalized);
    EXPECT_EQ(position->stride, 0);
    EXPECT_EQ(veil->getQuadSize(), engine::Size(960, 640));
}

TEST_F(ShaderNodeTest, VeilsTakeTheirParameters) {
    ShaderNodeMasking* veil = ShaderNodeMasking::create();
    veil->setMaskingFactor(0.6f);
    veil->setMaskingFrom(0.1f);
    veil->setMaskingTo(0.9f);
    EXPECT_FLOAT_EQ(uniform(veil, "masking_factor"), 0.6f);
    EXPECT_FLOAT_EQ(veil->getMaskingFrom(), 0.1f);
    EXPECT_FLOAT_EQ(veil->getMaskingTo(), 0.9f);

    ShaderNodeRectHole* hole = ShaderNodeRectHole::create();
    ASSERT_NE(hole, nullptr);
    // A 100 x 50 target centred at (300, 200).
    const float x = 300, y = 200, w = 100, h = 50;
    // The hole is given by two corners and not by centre and size: 300 - 50 and 200 - 25 make the
    // lower one (250, 175), 300 + 50 and 200 + 25 the upper one (350, 225).
    hole->setRectMin(engine::Vec2(x - w / 2, y - h / 2));
    hole->setRectMax(engine::Vec2(x + w / 2, y + h / 2));
    hole->setFactor(0.7f);
    engine::ProgramState* state = hole->getProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getUniformVec2("rect_min"), engine::Vec2(250, 175));
    EXPECT_EQ(state->getUniformVec2("rect_max"), engine::Vec2(350, 225));
    EXPECT_FLOAT_EQ(state->getUniformFloat("rect_factor"), 0.7f);
    EXPECT_NE(state->getProgram()->getFragmentSource().find("rect_factor"), std::string::npos);
    EXPECT_NE(veil->getProgramState(), state);
}

TEST_F(ShaderNodeTest, NodeWithoutProgramStoresItsParametersOnly) {
    // The paths are cleared before create(), because the program is built there; clearing them
    // later would leave the node with a working one.
    engine::FileUtils::getInstance().setSearchPaths({});
    LogCapture logs;
    ShaderNodeMasking* veil = ShaderNodeMasking::create();
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getProgramState(), nullptr);
    veil->setMaskingFactor(0.5f);
    EXPECT_FLOAT_EQ(veil->getMaskingFactor(), 0.5f);
    ShaderNodeRectHole* hole = ShaderNodeRectHole::create();
    hole->setRectMin(engine::Vec2(1, 2));
    EXPECT_EQ(hole->getRectMin(), engine::Vec2(1, 2));
    // The node goes through a full frame with a null program state, so its drawing has to cope
    // with that as well as its setters.
    scene->addChild(veil);
    step(1.0f / 60);
    // Nothing can be drawn without a program.
    EXPECT_EQ(director().getRenderer().getDrawnBatches(), 0u);
    EXPECT_TRUE(logs.contains("does not compile"));
}

TEST_F(ShaderNodeTest, RecreatedRendererBuildsAFreshProgramWhileOnTheStage) {
    ShaderNodeRectHole* hole = ShaderNodeRectHole::create();
    hole->setFactor(0.7f);
    engine::ProgramState* before = hole->getProgramState();
    // The rebuild makes the node drop this state. Without our reference the pointer would dangle,
    // and a new state placed at the same address could make the comparison fail.
    before->retain();
    recreateRenderer();
    // Off the stage it does not hear the event.
    EXPECT_EQ(hole->getProgramState(), before);

    scene->addChild(hole);
    recreateRenderer();
    ASSERT_NE(hole->getProgramState(), nullptr);
    EXPECT_NE(hole->getProgramState(), before);
    EXPECT_TRUE(hole->getProgramState()->getProgram()->isLinked());
    // The new state starts without values: the 0.7 set before the event is not carried over, and
    // the uniform is unset until the setter is called again.
    EXPECT_EQ(hole->getProgramState()->findUniform("rect_factor"), nullptr);
    EXPECT_EQ(hole->getProgramState()->getProgram()->getVertexSource(),
              before->getProgram()->getVertexSource());
    before->release();
}

TEST_F(ShaderNodeTest, EmptyVertexNameTakesTheStandardShader) {
    ShaderNode* node = ShaderNode::shaderNodeWithVertex("", "shaders/maskingNode.fsh");
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getProgramState(), nullptr);
    // This is not the NoMvp constant that the programs of the effect sprites are expected to use.
    EXPECT_EQ(node->getProgramState()->getProgram()->getVertexSource(),
              engine::ShaderProgram::kPositionTextureColorVertex);
}

}  // namespace
}  // namespace shader_test
