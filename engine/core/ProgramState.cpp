/*
 * Stores uniforms and vertex attributes by name for one program, which it retains for its whole
 * life. A uniform is one record with a kind tag and a slot for each type: setters replace the
 * whole record, and getters read a slot only when the kind matches. Applying the state just counts
 * the call and remembers the transform.
 */
#include "core/ProgramState.h"

#include "core/ShaderCache.h"
#include "core/ShaderProgram.h"

namespace engine {

ProgramState* ProgramState::getOrCreateWithProgram(ShaderProgram* program) {
    return ShaderCache::getInstance().getOrCreateProgramState(program);
}

ProgramState* ProgramState::create(ShaderProgram* program) {
    if (!program) return nullptr;
    auto* state = new ProgramState(program);
    state->autorelease();
    return state;
}

// The program must not be null here; create() turns null away first.
ProgramState::ProgramState(ShaderProgram* program) : program_(program) { program_->retain(); }

ProgramState::~ProgramState() { program_->release(); }

void ProgramState::setUniformFloat(const std::string& name, float value) {
    Uniform& u = uniforms_[name];
    // Clears the slots of an earlier kind. After setUniformInt("u", 3), setting "u" to 0.5f leaves
    // intValue 0, and getUniformInt("u", 7) gives 7.
    u = Uniform();
    u.kind = Uniform::Kind::Float;
    u.floatValue = value;
}

void ProgramState::setUniformInt(const std::string& name, int value) {
    Uniform& u = uniforms_[name];
    u = Uniform();
    u.kind = Uniform::Kind::Int;
    u.intValue = value;
}

void ProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    Uniform& u = uniforms_[name];
    u = Uniform();
    u.kind = Uniform::Kind::Vec2;
    u.vec2Value = value;
}

const ProgramState::Uniform* ProgramState::findUniform(const std::string& name) const {
    auto found = uniforms_.find(name);
    // Map nodes do not move, so the pointer stays valid as other uniforms are added, and a later
    // set of the same name shows through it.
    return found == uniforms_.end() ? nullptr : &found->second;
}

float ProgramState::getUniformFloat(const std::string& name, float fallback) const {
    const Uniform* u = findUniform(name);
    // Kinds are not converted: an Int of 1 read here gives the fallback, not 1.0.
    return u && u->kind == Uniform::Kind::Float ? u->floatValue : fallback;
}

int ProgramState::getUniformInt(const std::string& name, int fallback) const {
    const Uniform* u = findUniform(name);
    return u && u->kind == Uniform::Kind::Int ? u->intValue : fallback;
}

Vec2 ProgramState::getUniformVec2(const std::string& name, const Vec2& fallback) const {
    const Uniform* u = findUniform(name);
    return u && u->kind == Uniform::Kind::Vec2 ? u->vec2Value : fallback;
}

void ProgramState::setVertexAttribPointer(const std::string& name, int components, bool normalized, int stride,
                                          const void* data) {
    // Replaces any earlier attribute of that name. Only the data pointer is kept, not what it
    // points at.
    attributes_[name] = Attribute{components, normalized, stride, data};
}

const ProgramState::Attribute* ProgramState::findAttribute(const std::string& name) const {
    auto found = attributes_.find(name);
    return found == attributes_.end() ? nullptr : &found->second;
}

void ProgramState::apply(const AffineTransform& transform) {
    ++applyCount_;
    lastTransform_ = transform;
}

}  // namespace engine
