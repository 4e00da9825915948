/*
 * Prepares a window-sized quad and a program state, and queues a custom command for it on each
 * draw. initWithVertex saves the shader file names, builds the program and lays out the vertices;
 * the listener it registers uses the saved names to build the program again. draw only queues the
 * work, and onDraw later binds the vertices and applies the state when the command's function is
 * called.
 */
#include "View/ShaderNode.h"

#include <algorithm>
#include <new>

#include "Plugin/ThreadSafeFileUtils.h"
#include "View/ShaderSource.h"
#include "core/Director.h"
#include "core/EventListenerCustom.h"
#include "core/ProgramState.h"
#include "core/Renderer.h"
#include "core/ShaderProgram.h"

ShaderNode* ShaderNode::shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* node = new (std::nothrow) ShaderNode();
    if (node == nullptr) return nullptr;
    // The result needs no check, since initWithVertex returns true on every path.
    node->initWithVertex(vertexFile, fragmentFile);
    node->autorelease();
    return node;
}

ShaderNode::~ShaderNode() = default;

bool ShaderNode::initWithVertex(const std::string& vertex, const std::string& fragment) {
    engine::Node::init();
    auto* listener = engine::EventListenerCustom::create(engine::Renderer::kEventRendererRecreated,
                                                         [this](engine::EventCustom*) {
                                                             // Drops the state that belonged to the lost context
                                                             // before building a new one.
                                                             setProgramState(nullptr);
                                                             loadShaderVertex(vertexFile, fragmentFile);
                                                         });
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    // The listener captures only this and reads these members, so the names must be saved here for
    // a later rebuild.
    vertexFile = vertex;
    fragmentFile = fragment;
    loadShaderVertex(vertexFile, fragmentFile);
    const engine::ViewSize window = engine::Director::getInstance().getWinSize();
    quadSize = engine::Size(window.width, window.height);
    const float w = quadSize.width;
    const float h = quadSize.height;
    // Two triangles that share a diagonal. For a 640 by 960 window they are (0,0), (640,0),
    // (640,960) and (0,0), (0,960), (640,960).
    const float quad[12] = {0, 0, w, 0, w, h, 0, 0, 0, h, w, h};
    std::copy(quad, quad + 12, vertices);
    setContentSize(quadSize);
    // With the anchor in the middle, an unscaled 640 by 960 node placed at (320, 480) has its
    // quad's first corner at its parent's (0, 0).
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

void ShaderNode::loadShaderVertex(const std::string& vertex, const std::string& fragment) {
    ThreadSafeFileUtils& files = *ThreadSafeFileUtils::getInstance();
    engine::ShaderProgram* program = engine::ShaderProgram::createWithSources(shader_source::vertex(files, vertex),
                                                                              shader_source::read(files, fragment));
    setProgramState(engine::ProgramState::getOrCreateWithProgram(program));
}

void ShaderNode::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t) {
    if (renderer == nullptr) return;
    drawCommand.init(engine::Node::kDrawCommandOrder);
    // The transform is captured by value because the function runs after draw has returned, when
    // the reference may no longer be valid. The node is captured by pointer and must still exist
    // then.
    drawCommand.func = [this, renderer, transform] { onDraw(renderer, transform); };
    renderer->addCommand(&drawCommand);
}

void ShaderNode::onDraw(engine::Renderer* renderer, const engine::AffineTransform& transform) {
    engine::ProgramState* state = getProgramState();
    if (state == nullptr) return;  // no program: nothing can be drawn
    // Two floats per vertex, not normalised; stride 0 means that the pairs are tightly packed.
    state->setVertexAttribPointer(kPositionAttribute, 2, false, 0, vertices);
    state->apply(transform);
    renderer->addDrawnBatches(1);
    // Two triangles of three vertices each.
    renderer->addDrawnVertices(6);
}
