/*
 * Creates and copies layout parameters; each new one is autoreleased, so a caller that keeps it
 * must retain it.
 */
#include "ui/LayoutParameter.h"

namespace engine {

LayoutParameter* LayoutParameter::create() {
    auto* parameter = new LayoutParameter();
    parameter->autorelease();
    return parameter;
}

LayoutParameter* LayoutParameter::clone() const {
    LayoutParameter* copy = create();
    copy->margin_ = margin_;
    return copy;
}

LinearLayoutParameter* LinearLayoutParameter::create() {
    auto* parameter = new LinearLayoutParameter();
    parameter->autorelease();
    return parameter;
}

// Uses its own create, so the copy stays a linear parameter and keeps its gravity.
LayoutParameter* LinearLayoutParameter::clone() const {
    LinearLayoutParameter* copy = create();
    copy->setMargin(margin_);
    copy->gravity_ = gravity_;
    return copy;
}

}  // namespace engine
