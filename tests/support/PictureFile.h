#pragma once
// Writes the picture of a scene: to the path in the environment variable when
// it is set (how the pictures under docs/pictures are made), else to a
// temporary file that is removed again. Fails the test when nothing could be
// written; answers what was written.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "2d/ScenePicture.h"

namespace picture_file {

inline engine::ScenePictureResult write(engine::Node* scene, const char* variable, const std::string& name) {
    const char* wanted = std::getenv(variable);
    const bool keep = wanted != nullptr && *wanted != '\0';
    const std::string path =
        keep ? std::string(wanted) : ::testing::TempDir() + name + "." + std::to_string(getpid()) + ".png";
    const engine::ScenePictureResult result = engine::writeScenePicture(scene, path);
    EXPECT_TRUE(result.written) << result.error;
    if (!keep) std::remove(path.c_str());
    return result;
}

}  // namespace picture_file
