/*
 * Turns shader sources into a retained program state and rebuilds the program when the renderer
 * reports that it was recreated. Both initGLProgramState forms end in buildProgramState, which
 * keeps the source texts as well as the state. The listener set up in the constructor uses those
 * texts later, so no file is read again at that point. create_glprogram stands apart: it returns a
 * bare program, with no state and no listener of its own.
 */
#include "View/ShaderEffect.h"

#include "Plugin/ThreadSafeFileUtils.h"
#include "View/ShaderSource.h"
#include "core/Director.h"
#include "core/EventListenerCustom.h"
#include "core/ProgramState.h"
#include "core/Renderer.h"
#include "core/ShaderProgram.h"
#include "platform/FileUtils.h"

ShaderEffect::ShaderEffect() {
    // The callback captures this, so the destructor has to take the listener out of the dispatcher
    // before the effect is gone.
    rendererListener = engine::EventListenerCustom::create(engine::Renderer::kEventRendererRecreated,
                                                           [this](engine::EventCustom*) { onRendererRecreated(); });
    rendererListener->retain();
    // An effect is not a node, so the listener has a fixed priority instead of a place in the
    // scene graph.
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(rendererListener, -1);
}

ShaderEffect::~ShaderEffect() {
    if (glProgramState != nullptr) glProgramState->release();
    // An engine reset may have dropped the listener already.
    if (rendererListener->isRegistered()) {
        engine::Director::getInstance().getEventDispatcher().removeEventListener(rendererListener);
    }
    rendererListener->release();
}

bool ShaderEffect::initGLProgramState(const std::string& fragmentFile) {
    return buildProgramState(engine::ShaderProgram::kPositionTextureColorNoMvpVertex, fragmentFile);
}

bool ShaderEffect::initGLProgramState(const std::string& vertexFile, const std::string& fragmentFile) {
    return buildProgramState(shader_source::vertex(*ThreadSafeFileUtils::getInstance(), vertexFile), fragmentFile);
}

bool ShaderEffect::buildProgramState(const std::string& vertex, const std::string& fragmentFile) {
    const std::string fragment = shader_source::read(*ThreadSafeFileUtils::getInstance(), fragmentFile);
    engine::ShaderProgram* program = engine::ShaderProgram::createWithSources(vertex, fragment);
    vertexSource = vertex;
    fragmentSource = fragment;
    engine::ProgramState* state = engine::ProgramState::getOrCreateWithProgram(program);
    // On failure an earlier state stays in place.
    if (state == nullptr) return false;
    // Retained before the old one is released, so it survives even if both are the same object.
    state->retain();
    if (glProgramState != nullptr) glProgramState->release();
    glProgramState = state;
    return true;
}

void ShaderEffect::onRendererRecreated() {
    if (glProgramState == nullptr || glProgramState->getProgram() == nullptr) return;
    engine::ShaderProgram* program = glProgramState->getProgram();
    // The order counts: the program is emptied, given its sources and linked, and only then are
    // the uniforms updated, because GL assigns their locations when linking.
    program->reset();
    program->initWithSources(vertexSource, fragmentSource);
    program->link();
    program->updateUniforms();
}

engine::ShaderProgram* create_glprogram(const std::string& vertexFile, const std::string& fragmentFile) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    return engine::ShaderProgram::createWithSources(shader_source::vertex(files, vertexFile),
                                                    shader_source::read(files, fragmentFile));
}
