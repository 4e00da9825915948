#include "View/ShaderNodeMasking.h"

#include <new>

#include "core/ProgramState.h"

ShaderNodeMasking* ShaderNodeMasking::create() {
    auto* node = new (std::nothrow) ShaderNodeMasking();
    if (node == nullptr) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ShaderNodeMasking::init() {
    initWithVertex(kVertexFile, kFragmentFile);
    return true;
}

void ShaderNodeMasking::setMaskingFactor(float factor) {
    maskingFactor = factor;
    if (engine::ProgramState* state = getProgramState()) state->setUniformFloat("masking_factor", factor);
}
