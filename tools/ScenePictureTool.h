#pragma once
// Draws a layout document as a scene picture: the layout reader builds the
// widget tree, a scene holds it in a view of the layout's size (or the size
// asked for), one frame lays it out, and the scene picture writes the PNG.
//
// GL thread (the caller's thread); it sets the engine's search paths, frame
// lists and running scene and leaves them so: the caller resets the engine.

#include <string>
#include <vector>

#include "2d/ScenePicture.h"
#include "base/Geometry.h"

struct LayoutPictureOptions {
    std::vector<std::string> searchPaths;  // absolute folders; none keeps the engine's
    std::vector<std::string> frameLists;   // property-list frame lists to load first
    engine::Size size;                     // zero: the layout root's size (640 x 960 without one)
};

struct LayoutPictureResult {
    engine::ScenePictureResult picture;
    // The scene's dump, one line per node, for comparing with the picture.
    std::string dump;
    // Why nothing was drawn: the layout or a frame list could not be read.
    std::string error;
};

LayoutPictureResult drawLayoutPicture(const std::string& layout, const std::string& outPath,
                                      const LayoutPictureOptions& options);
