#pragma once
// One GL program of a sprite effect and its program state, built from shader
// files; every sprite drawn with the effect shares the state and its uniform
// values. When the GL context comes back ("event_renderer_recreated") the
// program is rebuilt from the same sources inside the same state, so the
// values set before stay.
//
// GL thread only.

#include <string>

#include "base/RefCounted.h"

namespace engine {
class EventListenerCustom;
class ProgramState;
class ShaderProgram;
}  // namespace engine

class ShaderEffect : public engine::RefCounted {
public:
    ~ShaderEffect() override;

    // Null when the program could not be built.
    engine::ProgramState* getGLProgramState() const { return glProgramState; }

    // The standard position-texture-colour vertex shader without the
    // model-view-projection, and the fragment file.
    bool initGLProgramState(const std::string& fragmentFile);
    // The vertex file, or the standard position-texture-colour shader with the
    // model-view-projection when its name is empty, and the fragment file.
    bool initGLProgramState(const std::string& vertexFile, const std::string& fragmentFile);

protected:
    ShaderEffect();

private:
    bool buildProgramState(const std::string& vertexSource, const std::string& fragmentFile);
    void onRendererRecreated();

    engine::ProgramState* glProgramState = nullptr;
    std::string fragmentSource;
    std::string vertexSource;
    engine::EventListenerCustom* rendererListener = nullptr;
};

// A program from two shader files read through the engine's file utilities;
// the standard position-texture-colour vertex shader with the
// model-view-projection when the vertex file name is empty. Autoreleased; null
// when a source does not compile.
engine::ShaderProgram* create_glprogram(const std::string& vertexFile, const std::string& fragmentFile);
