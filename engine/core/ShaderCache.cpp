/*
 * Creates standard programs on demand and keeps one state per program, keyed by the program's
 * address. Each map entry owns one reference, while returned pointers are borrowed and last only
 * as long as the cache or the caller holds a reference.
 */
#include "core/ShaderCache.h"

#include "core/ProgramState.h"
#include "core/ShaderProgram.h"

namespace engine {

ShaderCache& ShaderCache::getInstance() {
    static ShaderCache cache;
    return cache;
}

ShaderCache::~ShaderCache() { reset(); }

ShaderProgram* ShaderCache::getProgram(const std::string& name) {
    auto found = programs_.find(name);
    if (found != programs_.end()) return found->second;
    const char* vertex = nullptr;
    if (name == kPositionTextureColor) vertex = ShaderProgram::kPositionTextureColorVertex;
    if (name == kPositionTextureColorNoMvp) vertex = ShaderProgram::kPositionTextureColorNoMvpVertex;
    if (!vertex) return nullptr;
    // The new program is autoreleased; the retain in addProgram keeps it alive. A null result is
    // not stored, so the next request tries again.
    ShaderProgram* program = ShaderProgram::createWithSources(vertex, ShaderProgram::kPositionTextureColorFragment);
    addProgram(program, name);
    return program;
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& name) {
    if (!program || programs_.count(name)) return;
    program->retain();
    programs_.emplace(name, program);
}

ProgramState* ShaderCache::getOrCreateProgramState(ShaderProgram* program) {
    if (!program) return nullptr;
    auto found = states_.find(program);
    if (found != states_.end()) return found->second;
    ProgramState* state = ProgramState::create(program);
    state->retain();
    states_.emplace(program, state);
    return state;
}

ProgramState* ShaderCache::getQuadProgramState() {
    if (!quadState_) quadState_ = getOrCreateProgramState(getProgram(kPositionTextureColorNoMvp));
    return quadState_;
}

void ShaderCache::reset() {
    // Borrowed from states_, so it is cleared before the state behind it is released.
    quadState_ = nullptr;
    std::map<const ShaderProgram*, ProgramState*> states;
    // Emptied before the releases, so that code reached from a release finds no entry about to go.
    states.swap(states_);
    for (auto& entry : states) entry.second->release();
    std::map<std::string, ShaderProgram*> programs;
    programs.swap(programs_);
    for (auto& entry : programs) entry.second->release();
}

}  // namespace engine
