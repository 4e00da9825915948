/*
 * Checks how shader programs, their uniform states and the shared cache hold together through
 * creation, reset and a recreated renderer. A program has one ProgramState, found again through
 * the program, and nodes and listeners refer to that state by pointer. The cache owns the standard
 * programs and their states until reset(), so pointers taken from it earlier must not be used
 * afterwards. A program built by its owner is instead rebuilt in place, which keeps those pointers
 * valid.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "2d/Node.h"
#include "LogCapture.h"
#include "base/RefCounted.h"
#include "core/EventDispatcher.h"
#include "core/Engine.h"
#include "core/ProgramState.h"
#include "core/Renderer.h"
#include "core/ShaderCache.h"
#include "core/ShaderProgram.h"

using namespace engine;

namespace {
const char* const kFragment = "uniform float f_addcolor;\nvoid main() { gl_FragColor = vec4(f_addcolor); }\n";
}

class ShaderProgramTest : public StageTest {};

// Values are stored on the state by name and read back without the shader: kFragment declares only
// f_addcolor, yet the other two names are kept as well. Asking again for the program's state
// returns the same object, so whoever sets a uniform there sets it for all users of that state.
TEST_F(ShaderProgramTest, AProgramKeepsItsSourcesAndAStateKeepsItsUniforms) {
    ShaderProgram* program = ShaderProgram::createWithSources(ShaderProgram::kPositionTextureColorNoMvpVertex, kFragment);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getFragmentSource(), kFragment);
    EXPECT_TRUE(program->isLinked());

    ProgramState* state = ProgramState::getOrCreateWithProgram(program);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(ProgramState::getOrCreateWithProgram(program), state);
    EXPECT_EQ(state->getProgram(), program);
    state->setUniformFloat("f_addcolor", 0.3f);
    state->setUniformVec2("diamond_center", Vec2(2, 3));
    state->setUniformInt("mode", 4);
    EXPECT_FLOAT_EQ(state->getUniformFloat("f_addcolor"), 0.3f);
    EXPECT_EQ(state->getUniformVec2("diamond_center"), Vec2(2, 3));
    EXPECT_EQ(state->getUniformInt("mode"), 4);
    EXPECT_EQ(state->findUniform("missing"), nullptr);
    // The name exists but holds a Vec2, so the float getter returns the default passed to it, -1,
    // and converts nothing.
    EXPECT_FLOAT_EQ(state->getUniformFloat("diamond_center", -1), -1);  // another kind

    const float vertices[12] = {};
    state->setVertexAttribPointer("a_position", 2, false, 0, vertices);
    ASSERT_NE(state->findAttribute("a_position"), nullptr);
    EXPECT_EQ(state->findAttribute("a_position")->components, 2);
    state->apply(AffineTransform::translation(5, 6));
    EXPECT_EQ(state->getApplyCount(), 1);
    EXPECT_EQ(state->getLastAppliedTransform(), AffineTransform::translation(5, 6));
}

// Failure is reported by a null pointer and a log line. A null program in turn gives a null state,
// so a caller can pass the result on and check once at the end.
TEST_F(ShaderProgramTest, AnUnreadableShaderGivesNoProgramAndNoState) {
    LogCapture log;
    EXPECT_EQ(ShaderProgram::createWithSources(ShaderProgram::kPositionTextureColorVertex, ""), nullptr);
    EXPECT_TRUE(log.contains("does not compile"));
    EXPECT_EQ(ProgramState::getOrCreateWithProgram(nullptr), nullptr);
}

TEST_F(ShaderProgramTest, StandardProgramsAreSharedUntilTheEngineResets) {
    const std::size_t before = RefCounted::liveObjectCount();
    ShaderCache& cache = ShaderCache::getInstance();
    ShaderProgram* mvp = cache.getProgram(ShaderCache::kPositionTextureColor);
    ShaderProgram* noMvp = cache.getProgram(ShaderCache::kPositionTextureColorNoMvp);
    ASSERT_NE(mvp, nullptr);
    ASSERT_NE(noMvp, nullptr);
    EXPECT_EQ(cache.getProgram(ShaderCache::kPositionTextureColor), mvp);
    EXPECT_EQ(mvp->getVertexSource(), ShaderProgram::kPositionTextureColorVertex);
    EXPECT_EQ(cache.getProgram("no such program"), nullptr);
    ProgramState::getOrCreateWithProgram(mvp);
    step(0);
    // The three new objects are the two programs and the one state made for mvp. They outlive the
    // step because the cache holds them, and the reset brings the count back, so both program
    // pointers dangle from then on.
    EXPECT_EQ(RefCounted::liveObjectCount(), before + 3);
    cache.reset();
    EXPECT_EQ(RefCounted::liveObjectCount(), before);
}

TEST_F(ShaderProgramTest, QuadsDrawWithTheStateOfTheProgramWithoutAMatrixUntilTheReset) {
    ShaderCache& cache = ShaderCache::getInstance();
    ProgramState* quads = cache.getQuadProgramState();
    ASSERT_NE(quads, nullptr);
    EXPECT_EQ(quads, cache.getOrCreateProgramState(cache.getProgram(ShaderCache::kPositionTextureColorNoMvp)));
    EXPECT_EQ(cache.getQuadProgramState(), quads);
    Node* plain = Node::create();
    // The node hands out the cache's state and must not hold on to its own copy: after the reset
    // below it has to return the new one.
    EXPECT_EQ(plain->getQuadProgramState(), quads);
    cache.reset();
    // The program and its state went with the reset; the next ask makes them again.
    ProgramState* again = cache.getQuadProgramState();
    // The new state is not compared with the old pointer, as the allocator may give the same
    // address again.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, cache.getOrCreateProgramState(cache.getProgram(ShaderCache::kPositionTextureColorNoMvp)));
    EXPECT_EQ(plain->getQuadProgramState(), again);
}

TEST_F(ShaderProgramTest, ARecreatedRendererLetsAnOwnerRebuildItsProgramInPlace) {
    ShaderProgram* program = ShaderProgram::createWithSources(ShaderProgram::kPositionTextureColorNoMvpVertex, kFragment);
    ProgramState* state = ProgramState::getOrCreateWithProgram(program);
    state->setUniformFloat("f_addcolor", 0.2f);
    Node* owner = Node::create();
    scene->addChild(owner);
    owner->setProgramState(state);
    // The listener captures the state as a bare pointer, so the state must be alive whenever the
    // event is dispatched.
    auto* listener = EventListenerCustom::create(Renderer::kEventRendererRecreated, [state](EventCustom*) {
        ShaderProgram* p = state->getProgram();
        // Both sources are copied before reset(), so the rebuild does not depend on what the
        // program still holds after it. The order matters: sources first, then reset, init, link
        // and the uniform lookup.
        const std::string vertex = p->getVertexSource();
        const std::string fragment = p->getFragmentSource();
        p->reset();
        p->initWithSources(vertex, fragment);
        p->link();
        p->updateUniforms();
    });
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, owner);

    director().getEventDispatcher().dispatchCustomEvent(Renderer::kEventRendererRecreated);
    EXPECT_EQ(program->getResetCount(), 1);
    // One link and one uniform update come from createWithSources(), the second of each from the
    // listener. The program object stays the same, so the node's state pointer and the stored
    // uniform value carry over.
    EXPECT_EQ(program->getLinkCount(), 2);
    EXPECT_EQ(program->getUniformUpdateCount(), 2);
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(program->getFragmentSource(), kFragment);
    EXPECT_EQ(owner->getProgramState(), state);
    EXPECT_FLOAT_EQ(state->getUniformFloat("f_addcolor"), 0.2f);
}
