/*
 * Each setter keeps its value in a member and passes it on to the shader program when there is
 * one.
 */
#include "View/ShaderNodeRectHole.h"

#include <new>

#include "base/RefCounted.h"
#include "core/ProgramState.h"

ShaderNodeRectHole* ShaderNodeRectHole::create() { return engine::initAutoreleased(new (std::nothrow) ShaderNodeRectHole()); }

// The result is true whatever initWithVertex makes of the two files.
bool ShaderNodeRectHole::init() {
    initWithVertex(kVertexFile, kFragmentFile);
    return true;
}

void ShaderNodeRectHole::setRectMin(const engine::Vec2& point) {
    rectMin = point;
    // Without a program state only the member changes; nothing here sends it later.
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
