#pragma once
// The texts of shader files, read through the given file utilities (the
// thread-safe ones or the engine's own): the full path along the search paths,
// then the file's text, empty when it cannot be read.

#include <string>

#include "core/ShaderProgram.h"

namespace shader_source {

template <typename Files>
std::string read(Files& files, const std::string& file) {
    return files.getStringFromFile(files.fullPathForFilename(file));
}

// With an empty name the engine's standard position-texture-colour vertex
// shader with model-view-projection; otherwise the file's text.
template <typename Files>
std::string vertex(Files& files, const std::string& file) {
    return file.empty() ? std::string(engine::ShaderProgram::kPositionTextureColorVertex) : read(files, file);
}

}  // namespace shader_source
