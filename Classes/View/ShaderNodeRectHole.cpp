#include "View/ShaderNodeRectHole.h"

#include <new>

#include "core/ProgramState.h"

ShaderNodeRectHole* ShaderNodeRectHole::create() {
    auto* node = new (std::nothrow) ShaderNodeRectHole();
    if (node == nullptr) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ShaderNodeRectHole::init() {
    initWithVertex(kVertexFile, kFragmentFile);
    return true;
}

void ShaderNodeRectHole::setRectMin(const engine::Vec2& point) {
    rectMin = point;
    if (engine::ProgramState* state = getProgramState()) state->setUniformVec2("rect_min", point);
}

void ShaderNodeRectHole::setRectMax(const engine::Vec2& point) {
    rectMax = point;
    if (engine::ProgramState* state = getProgramState()) state->setUniformVec2("rect_max", point);
}

void ShaderNodeRectHole::setFactor(float factor) {
    rectFactor = factor;
    if (engine::ProgramState* state = getProgramState()) state->setUniformFloat("rect_factor", factor);
}
