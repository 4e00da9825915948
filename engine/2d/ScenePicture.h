#pragma once
// A picture of a scene: the visible nodes drawn as boxes by kind into a PNG
// of the view's size, with the names of their images and frames; texts in
// the fixed text metrics at their size, colour and alignment in their box,
// each code point in the first face of a short list that has its glyph (what
// no face draws, invalid UTF-8 and noncharacters, as U+FFFD); panels with
// their background colour, bars filled to their percent, sliders with the
// ball at theirs; clipping nodes and clipping scroll views (table views among
// them) clip their children, and a widget tree is painted as it is drawn, its
// texts last. For looking at a screen, not for comparing with a device.
//
// GL thread only (it reads the tree).

#include <cstddef>
#include <memory>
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

// Whether a face of the picture's list has the code point's glyph (a
// picture draws any other as U+FFFD).
bool scenePictureDraws(char32_t codePoint);

// At the director's window size (the scene's content size without a view).
ScenePictureResult writeScenePicture(Node* scene, const std::string& path);
// At a given size in design points (one pixel each); at most 8192 a side.
ScenePictureResult writeScenePicture(Node* scene, const std::string& path, const Size& viewSize);

// A picture painted from the tree, written later: the PNG's encoding is most
// of a picture's time, and it needs nothing of the tree, so any thread may do
// it while the GL thread goes on.
class PaintedScenePicture {
public:
    PaintedScenePicture() = default;
    // Any thread, once: writes the PNG. The result tells what was painted
    // (with the paint's error, and nothing written, when the drawing failed).
    ScenePictureResult write(const std::string& path);

private:
    friend PaintedScenePicture paintScenePicture(Node* scene, const Size& viewSize);
    std::shared_ptr<void> surface_;
    ScenePictureResult painted_;
};

// GL thread: paints as writeScenePicture does, without writing.
PaintedScenePicture paintScenePicture(Node* scene);
PaintedScenePicture paintScenePicture(Node* scene, const Size& viewSize);

}  // namespace engine
