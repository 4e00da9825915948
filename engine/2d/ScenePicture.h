#pragma once
// A picture of a scene: the visible nodes drawn as boxes by kind into a PNG
// of the view's size, with the names of their images and frames and their
// texts in the fixed text metrics; clipping nodes clip their children. For
// looking at a screen, not for comparing pixels.
//
// GL thread only (it reads the tree).

#include <cstddef>
#include <string>

#include "base/Geometry.h"

namespace engine {

class Node;

struct ScenePictureResult {
    bool written = false;
    int width = 0;
    int height = 0;
    // Visible nodes drawn (every node whose ancestors are all visible).
    std::size_t nodesDrawn = 0;
    std::string error;
};

// At the director's window size (the scene's content size without a view).
ScenePictureResult writeScenePicture(Node* scene, const std::string& path);
// At a given size in design points (one pixel each); at most 8192 a side.
ScenePictureResult writeScenePicture(Node* scene, const std::string& path, const Size& viewSize);

}  // namespace engine
