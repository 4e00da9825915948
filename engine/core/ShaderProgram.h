#pragma once
// A GL program record: its vertex and fragment sources are kept, nothing is
// compiled. A source "compiles" when it holds an entry point ("main"); a
// program links when both of its sources compile. Resets, links and uniform
// updates are counted so that a test can see a rebuild after the GL context
// came back ("event_renderer_recreated").
//
// GL thread only.

#include <string>

#include "base/RefCounted.h"

namespace engine {

class ShaderProgram : public RefCounted {
public:
    // The standard position-texture-colour shaders, with and without the
    // model-view-projection, and their fragment shader.
    static const char* const kPositionTextureColorVertex;
    static const char* const kPositionTextureColorNoMvpVertex;
    static const char* const kPositionTextureColorFragment;

    // Autoreleased program, initialised, linked and with its uniforms updated;
    // null (with an error line) when a source does not compile.
    static ShaderProgram* createWithSources(const std::string& vertexSource, const std::string& fragmentSource);

    // Keeps the sources; false when either does not compile.
    bool initWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    // False, with an error line, when the sources did not compile.
    bool link();
    void updateUniforms();
    // Back to an empty program (sources dropped, not linked), as after the GL
    // context was lost.
    void reset();

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    bool isCompiled() const { return compiled_; }
    bool isLinked() const { return linked_; }
    int getLinkCount() const { return linkCount_; }
    int getResetCount() const { return resetCount_; }
    int getUniformUpdateCount() const { return uniformUpdates_; }

    static bool sourceCompiles(const std::string& source);

private:
    std::string vertexSource_;
    std::string fragmentSource_;
    bool compiled_ = false;
    bool linked_ = false;
    int linkCount_ = 0;
    int resetCount_ = 0;
    int uniformUpdates_ = 0;
};

}  // namespace engine
