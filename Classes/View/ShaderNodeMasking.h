#pragma once
// The tutorial's plain veil over the window: its darkness is the float
// parameter "masking_factor".
// GL thread only; no lock.

#include "View/ShaderNode.h"

class ShaderNodeMasking : public ShaderNode {
public:
    static constexpr const char* kVertexFile = "shaders/maskingNode.vsh";
    static constexpr const char* kFragmentFile = "shaders/maskingNode.fsh";

    // Autoreleased; null when it cannot be made.
    static ShaderNodeMasking* create();

    ShaderNodeMasking() = default;
    bool init() override;

    // Stored; sent to the program only while the node has a program state.
    void setMaskingFactor(float factor);
    float getMaskingFactor() const { return maskingFactor; }

    // Kept for the tutorial layer; nothing else reads them.
    virtual float getMaskingFrom() const { return maskingFrom; }
    virtual void setMaskingFrom(float from) { maskingFrom = from; }
    virtual float getMaskingTo() const { return maskingTo; }
    virtual void setMaskingTo(float to) { maskingTo = to; }

private:
    float maskingFactor = 0;
    float maskingFrom = 0;
    float maskingTo = 0;
};
