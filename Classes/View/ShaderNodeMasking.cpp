/*
 * Makes a ShaderNode from two fixed shader files and passes a factor to its "masking_factor"
 * uniform.
 */
#include "View/ShaderNodeMasking.h"

#include <new>

#include "base/RefCounted.h"
#include "core/ProgramState.h"

ShaderNodeMasking* ShaderNodeMasking::create() { return engine::initAutoreleased(new (std::nothrow) ShaderNodeMasking()); }

bool ShaderNodeMasking::init() {
    initWithVertex(kVertexFile, kFragmentFile);
    return true;
}

void ShaderNodeMasking::setMaskingFactor(float factor) {
    maskingFactor = factor;
    // Without a program state the factor is still remembered in maskingFactor, but no uniform is
    // set.
    if (engine::ProgramState* state = getProgramState()) state->setUniformFloat("masking_factor", factor);
}
