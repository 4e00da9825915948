/*
 * Checks effects, the sprites that carry them and the actions that drive them by reading program
 * states, uniforms and the renderer's command records, so no pixels are compared. A value enters
 * through a setter or through an action advanced by step(), reaches the program state the sprite
 * takes from its effect, and is read back with uniform(). Draw order and ownership are judged by
 * comparing state pointers, which works because each effect has a state of its own. Programs are
 * built from shader files found on the search path, and one test clears that path to see what a
 * sprite does without a state.
 */
#include <gtest/gtest.h>

#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "LogCapture.h"
#include "ShaderStage.h"
#include "View/HighLightTo.h"
#include "View/RedHighLightTo.h"
#include "View/ServerMapRedEffect.h"
#include "View/ServerMapRedSprite.h"
#include "View/ShaderEffectShadeHighlight.h"
#include "View/ShaderEffectSprite.h"
#include "View/ShaderShadeHighLight.h"
#include "View/WorldTileHighLightEffect.h"
#include "View/WorldTileHighLightSprite.h"
#include "core/ShaderProgram.h"

namespace shader_test {
namespace {

using ShaderEffectTest = ShaderStage;

TEST_F(ShaderEffectTest, EffectsBuildTheirProgramsFromTheShaderFiles) {
    ShaderEffect* red = ServerMapRedEffect::create();
    ShaderEffect* shade = ShaderEffectShadeHighlight::create();
    ShaderEffect* tile = WorldTileHighLightEffect::create();
    for (ShaderEffect* effect : {red, shade, tile}) {
        // The two ASSERTs end the test before a null effect or state is dereferenced, while a
        // failed link is only recorded and the loop goes on.
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getGLProgramState(), nullptr);
        EXPECT_TRUE(effect->getGLProgramState()->getProgram()->isLinked());
    }
    // The vertex source of the red effect is compared whole with the engine's constant. The
    // sources read from files are recognised by one name they contain, so other edits to those
    // files leave the test passing.
    EXPECT_EQ(red->getGLProgramState()->getProgram()->getVertexSource(),
              engine::ShaderProgram::kPositionTextureColorNoMvpVertex);
    EXPECT_NE(red->getGLProgramState()->getProgram()->getFragmentSource().find("f_addcolor"), std::string::npos);
    EXPECT_NE(tile->getGLProgramState()->getProgram()->getVertexSource().find("v_position"), std::string::npos);
    EXPECT_NE(tile->getGLProgramState()->getProgram()->getFragmentSource().find("diamond_rect"), std::string::npos);
    // Each effect has a program, and so a state, of its own.
    EXPECT_NE(red->getGLProgramState(), ServerMapRedEffect::create()->getGLProgramState());
}

TEST_F(ShaderEffectTest, HighlightRaisesAndLowersTheParameterOverSteppedFrames) {
    ShaderShadeHighLight* sprite = ShaderShadeHighLight::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // The parameter rises evenly to 0.3 over 0.3 s, so steps of 0.1 s read 0.1, 0.2 and 0.3.
    sprite->runAction(HighLightTo::create(0.3f, true));
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        step(0.1f);
        seen.push_back(uniform(sprite, "f_addcolor"));
    }
    // The values on the way depend on summed float times and get a tolerance; the last is the end
    // value of the action and is compared more strictly.
    EXPECT_NEAR(seen[0], 0.1f, 1e-5);
    EXPECT_NEAR(seen[1], 0.2f, 1e-5);
    EXPECT_FLOAT_EQ(seen[2], 0.3f);
    // The finished action has left the sprite, so the lowering action below runs alone and starts
    // from 0.3.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    // reverse() is called on an action that never ran, so the result can depend only on what
    // create() was given: the direction flips and the duration stays. Half of the 0.3 s then takes
    // 0.3 down to 0.15.
    auto* off = HighLightTo::create(0.3f, true)->reverse();
    EXPECT_FALSE(off->getIsHighLight());
    EXPECT_FLOAT_EQ(off->getDuration(), 0.3f);
    sprite->runAction(off);
    step(0.15f);
    EXPECT_NEAR(uniform(sprite, "f_addcolor"), 0.15f, 1e-5);
    step(0.15f);
    EXPECT_FLOAT_EQ(uniform(sprite, "f_addcolor"), 0.0f);
    EXPECT_FLOAT_EQ(sprite->getIncremental(), 0.0f);
}

TEST_F(ShaderEffectTest, RedPulseRepeatsOnTheKingdomSprite) {
    ServerMapRedSprite* sprite = ServerMapRedSprite::createWithSpriteFrameName("building.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // One second up and one second down make a cycle of 2 s. The peak is again 0.3, here with a
    // duration of 1 s, so it does not follow from the duration.
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(RedHighLightTo::create(1, true), RedHighLightTo::create(1, false))));
    step(0.5f);
    EXPECT_NEAR(uniform(sprite, "f_addcolor"), 0.15f, 1e-5);
    step(0.5f);
    EXPECT_NEAR(uniform(sprite, "f_addcolor"), 0.3f, 1e-5);
    // This brings the clock to 1.75 s, 0.75 s into the fall, which leaves 0.3 * 0.25 = 0.075.
    step(0.75f);
    EXPECT_NEAR(uniform(sprite, "f_addcolor"), 0.075f, 1e-5);
    // Round again: 0.75 s into the rise.
    step(1.0f);
    // The last step ran across the end of the cycle: 2.75 s is 0.75 s into the second round, and
    // 0.3 * 0.75 = 0.225. Time left over at the wrap must therefore carry into the next round, or
    // the value would be lower.
    EXPECT_NEAR(uniform(sprite, "f_addcolor"), 0.225f, 1e-5);
}

TEST_F(ShaderEffectTest, ActionOnAnotherKindOfTargetChangesNothing) {
    // The capture has to exist before the action runs, as the message is logged while the action
    // is at work.
    LogCapture logs;
    ShaderShadeHighLight* shade = ShaderShadeHighLight::createWithSpriteFrame(frame);
    scene->addChild(shade);
    shade->runAction(RedHighLightTo::create(0.2f, true));
    step(0.1f);
    // The -1 is the fallback that uniform() passes in, so the action on the wrong kind of sprite
    // has not written even a 0.
    EXPECT_FLOAT_EQ(uniform(shade, "f_addcolor"), -1);
    EXPECT_TRUE(logs.contains("RedHighLightTo runs on a ServerMapRedSprite only"));
    auto* clone = HighLightTo::create(0.4f, false)->clone();
    EXPECT_FALSE(clone->getIsHighLight());
    EXPECT_FLOAT_EQ(clone->getDuration(), 0.4f);
}

TEST_F(ShaderEffectTest, TileSpriteSetsItsDiamond) {
    WorldTileHighLightSprite* tile = WorldTileHighLightSprite::createWithSpriteFrameName("building.png");
    ASSERT_NE(tile, nullptr);
    // The tile is in no scene and no frame is stepped: the setters write their uniforms at once,
    // and the state can be read directly afterwards.
    tile->setCenter(engine::Vec2(32, 16));
    tile->setRect(engine::Vec2(30, 14));
    tile->setIncremental(0.2f);
    engine::ProgramState* state = tile->getProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getUniformVec2("diamond_center"), engine::Vec2(32, 16));
    EXPECT_EQ(state->getUniformVec2("diamond_rect"), engine::Vec2(30, 14));
    EXPECT_FLOAT_EQ(state->getUniformFloat("f_addcolor"), 0.2f);
}

TEST_F(ShaderEffectTest, SettingTheSameEffectKeepsIt) {
    ShaderShadeHighLight* sprite = ShaderShadeHighLight::createWithSpriteFrame(frame);
    ShaderEffect* effect = sprite->getEffect();
    ASSERT_NE(effect, nullptr);
    // The count is taken with the effect already on the sprite, so it includes the sprite's
    // reference. Setting the same effect again must neither add a second reference nor drop that
    // one.
    const unsigned int held = effect->getReferenceCount();
    sprite->setEffect(effect);
    EXPECT_EQ(effect->getReferenceCount(), held);
    EXPECT_EQ(sprite->getProgramState(), effect->getGLProgramState());

    ShaderEffect* other = ShaderEffectShadeHighlight::create();
    other->retain();
    // Our reference makes the count held + 1, and the sprite giving up its own brings it back to
    // held. It also keeps the effect alive for the reads after the swap.
    effect->retain();
    sprite->setEffect(other);
    EXPECT_EQ(sprite->getProgramState(), other->getGLProgramState());
    EXPECT_EQ(effect->getReferenceCount(), held);  // the sprite let go of it; ours is left
    effect->release();
    other->release();
}

// A missing file, an unknown frame name and a null frame all end in a null pointer and not in a
// sprite without a picture, so callers must check the result before using it.
TEST_F(ShaderEffectTest, MissingPictureOrFrameGivesNoSprite) {
    EXPECT_EQ(ShaderShadeHighLight::create("no_such_picture.png"), nullptr);
    EXPECT_EQ(ServerMapRedSprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(ServerMapRedSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(ShaderEffectSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(ShaderEffectSprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
}

TEST_F(ShaderEffectTest, LayeredEffectsDrawUnderAndOverTheSprite) {
    ShaderEffectSprite* sprite = ShaderEffectSprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    ShaderEffect* under = ServerMapRedEffect::create();
    ShaderEffect* over = ShaderEffectShadeHighlight::create();
    ShaderEffect* top = WorldTileHighLightEffect::create();
    // This is the same class as the effect drawn over the sprite but a separate object with its
    // own state; the pointer comparison below needs that to tell the two apart.
    ShaderEffect* own = ShaderEffectShadeHighlight::create();
    // Effects are added in the order 2, -1, 0 to show that the number decides and not the order of
    // the calls. Negative ones draw before the sprite's own effect, zero and above after it, which
    // gives -1, own, 0, 2.
    sprite->addEffect(top, 2);
    sprite->addEffect(under, -1);
    sprite->addEffect(over, 0);
    sprite->setEffect(own);
    // The middle of the 960 x 640 window keeps the sprite in the visible area; outside it there
    // would be no commands to compare.
    sprite->setPosition(480, 320);
    scene->addChild(sprite);
    step(1.0f / 60);
    std::vector<const void*> drawn;
    for (const engine::CommandRecord& record : director().getRenderer().getCommandRecords()) {
        drawn.push_back(record.programState);
    }
    EXPECT_EQ(drawn, (std::vector<const void*>{under->getGLProgramState(), own->getGLProgramState(),
                                               over->getGLProgramState(), top->getGLProgramState()}));
    // Four different program states cannot share a batch, so the one sprite costs four.
    EXPECT_EQ(director().getRenderer().getDrawnBatches(), 4u);

    // Out of the visible area nothing is drawn.
    sprite->setPosition(5000, 5000);
    step(1.0f / 60);
    // The records belong to the latest frame only: the four of the frame before are gone.
    EXPECT_TRUE(director().getRenderer().getCommandRecords().empty());
}

TEST_F(ShaderEffectTest, EffectSpriteOffScreenDrawsNothing) {
    ShaderShadeHighLight* sprite = ShaderShadeHighLight::createWithSpriteFrame(frame);
    // The sprite is drawn in view first, so that the empty list at the end proves the effect of
    // its position and not a sprite that never draws.
    sprite->setPosition(480, 320);
    scene->addChild(sprite);
    step(1.0f / 60);
    ASSERT_EQ(director().getRenderer().getCommandRecords().size(), 1u);
    EXPECT_EQ(director().getRenderer().getCommandRecords()[0].programState, sprite->getProgramState());
    // The sprite is 64 points wide, so at x = -500 it lies wholly to the left of the window
    // whatever its anchor.
    sprite->setPosition(-500, 320);
    step(1.0f / 60);
    EXPECT_TRUE(director().getRenderer().getCommandRecords().empty());
}

TEST_F(ShaderEffectTest, RecreatedRendererRebuildsTheProgramInTheSameState) {
    ShaderShadeHighLight* sprite = ShaderShadeHighLight::createWithSpriteFrame(frame);
    scene->addChild(sprite);
    sprite->setIncremental(0.25f);
    // State and program are kept as raw pointers because the rebuild must happen inside the same
    // objects; the sprite goes on using them after the event.
    engine::ProgramState* state = sprite->getProgramState();
    engine::ShaderProgram* program = state->getProgram();
    // The source is copied into a string of its own, so the later comparison is with the text from
    // before the rebuild.
    const std::string fragment = program->getFragmentSource();
    const int links = program->getLinkCount();
    recreateRenderer();
    EXPECT_EQ(sprite->getProgramState(), state);
    EXPECT_EQ(program->getResetCount(), 1);
    // One more link than before, in step with the single reset, shows that the event rebuilds the
    // program once and not once per listener or frame.
    EXPECT_EQ(program->getLinkCount(), links + 1);
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(program->getFragmentSource(), fragment);
    EXPECT_EQ(program->getVertexSource(), engine::ShaderProgram::kPositionTextureColorNoMvpVertex);
    // The value set before the event is still there without another call to the setter, since the
    // state that holds it was not replaced.
    EXPECT_FLOAT_EQ(uniform(sprite, "f_addcolor"), 0.25f);
}

TEST_F(ShaderEffectTest, UnreadableShaderLeavesTheSpriteWithoutParameters) {
    // Without search paths the shader files cannot be read. The texture and frame were already
    // made in SetUp, so the sprite itself can still be created.
    engine::FileUtils::getInstance().setSearchPaths({});
    LogCapture logs;
    ShaderShadeHighLight* sprite = ShaderShadeHighLight::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getProgramState(), nullptr);
    // With no state to write to, the setter must still store the value and must not dereference
    // the null state.
    sprite->setIncremental(0.3f);
    EXPECT_FLOAT_EQ(sprite->getIncremental(), 0.3f);
    recreateRenderer();  // nothing to rebuild
    EXPECT_EQ(create_glprogram("", "shaders/shadeHighlight.fsh"), nullptr);
    EXPECT_TRUE(logs.contains("the fragment shader does not compile"));
}

TEST_F(ShaderEffectTest, FreeProgramBuilderReadsBothFiles) {
    engine::ShaderProgram* standard = create_glprogram("", "shaders/shadeHighlight.fsh");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->getVertexSource(), engine::ShaderProgram::kPositionTextureColorVertex);
    // The name searched for below shows that the vertex source came from the given file and not
    // from the engine's constant.
    engine::ShaderProgram* own = create_glprogram("shaders/rectHole.vsh", "shaders/rectHole.fsh");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->getVertexSource().find("v_windowPosition"), std::string::npos);
}

}  // namespace
}  // namespace shader_test
