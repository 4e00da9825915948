#pragma once
// Pixel-exact taps on the city's sprites. Each picture file is decoded once,
// on its first test, into a mask of its non-transparent pixels that is kept
// for later taps; an unreadable file gives an empty mask (never a hit) that is
// not kept, so the next tap reads the file again. The masks go with the
// engine's reset or clear().
//
// GL thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Node;
class Touch;
}  // namespace engine

class CityHitMask {
public:
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<bool> opaque;  // rows top first
        bool at(int column, int row) const;
    };

    static CityHitMask& getInstance();

    // The touch inside the visible node's box and on a pixel of the picture
    // (at the node's own pixel size) whose alpha is not 0.
    bool isClicked(engine::Node* node, const std::string& imageFile, engine::Touch* touch);
    // The mask of the file, decoded on first use.
    std::shared_ptr<const Mask> mask(const std::string& imageFile);

    // Files decoded and kept so far.
    std::size_t size() const { return masks_.size(); }
    void clear();

private:
    CityHitMask();
    std::unordered_map<std::string, std::shared_ptr<const Mask>> masks_;
};
