#pragma once
// The standard shader programs by name, and the shared program state of each
// program. Both hold a reference to what they keep until reset (the engine's
// reset empties them).
//
// GL thread only.

#include <map>
#include <string>

namespace engine {

class ProgramState;
class ShaderProgram;

class ShaderCache {
public:
    // Names of the standard programs.
    static constexpr const char* kPositionTextureColor = "position_texture_color";
    static constexpr const char* kPositionTextureColorNoMvp = "position_texture_color_no_mvp";

    static ShaderCache& getInstance();

    ShaderCache(const ShaderCache&) = delete;
    ShaderCache& operator=(const ShaderCache&) = delete;

    // A standard program by name, made on first request; null for another name.
    ShaderProgram* getProgram(const std::string& name);
    // Adds a program under a name (retained); a name in use keeps its program.
    void addProgram(ShaderProgram* program, const std::string& name);

    ProgramState* getOrCreateProgramState(ShaderProgram* program);
    // The state of the standard program without a matrix, which quads draw
    // with unless a node has its own: asked for by every sprite drawn, so it
    // is looked up once until the reset.
    ProgramState* getQuadProgramState();

    void reset();

private:
    ShaderCache() = default;
    ~ShaderCache();

    std::map<std::string, ShaderProgram*> programs_;
    std::map<const ShaderProgram*, ProgramState*> states_;
    ProgramState* quadState_ = nullptr;
};

}  // namespace engine
