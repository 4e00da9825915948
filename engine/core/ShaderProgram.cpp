/*
 * Tracks a program through its stages without calling GL. Initialising stores the sources and sets
 * compiled_, which link then requires, and a reset returns to the start. The counters only grow,
 * so they show how often each stage ran over the object's life.
 */
#include "core/ShaderProgram.h"

#include "base/Log.h"

namespace engine {

const char* const ShaderProgram::kPositionTextureColorVertex =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 u_mvpMatrix;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = u_mvpMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

// Applies u_pMatrix alone, so vertices must arrive with any model-view transform already applied.
const char* const ShaderProgram::kPositionTextureColorNoMvpVertex =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 u_pMatrix;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = u_pMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

const char* const ShaderProgram::kPositionTextureColorFragment =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
    "}\n";

// A plain substring search: an empty source fails, while a word such as "domain" is enough to
// pass.
bool ShaderProgram::sourceCompiles(const std::string& source) { return source.find("main") != std::string::npos; }

ShaderProgram* ShaderProgram::createWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    auto* program = new ShaderProgram();
    if (!program->initWithSources(vertexSource, fragmentSource) || !program->link()) {
        // Deleted directly, since autorelease has not been called yet and no pool holds the
        // program.
        delete program;
        return nullptr;
    }
    program->updateUniforms();
    program->autorelease();
    return program;
}

bool ShaderProgram::initWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    // New sources undo an earlier link, so link must be called again.
    linked_ = false;
    // Both sources are tested before the result is formed, so two bad shaders give two error
    // lines.
    const bool vertexOk = sourceCompiles(vertexSource);
    const bool fragmentOk = sourceCompiles(fragmentSource);
    if (!vertexOk) Log::error("shader program: the vertex shader does not compile");
    if (!fragmentOk) Log::error("shader program: the fragment shader does not compile");
    compiled_ = vertexOk && fragmentOk;
    return compiled_;
}

bool ShaderProgram::link() {
    // Counted before the check, so failed attempts count too.
    ++linkCount_;
    if (!compiled_) {
        Log::error("shader program: link failed, the shaders did not compile");
        linked_ = false;
        return false;
    }
    linked_ = true;
    return true;
}

void ShaderProgram::updateUniforms() { ++uniformUpdates_; }

void ShaderProgram::reset() {
    vertexSource_.clear();
    fragmentSource_.clear();
    // Makes link fail until initWithSources supplies sources again.
    compiled_ = false;
    linked_ = false;
    ++resetCount_;
}

}  // namespace engine
