#pragma once
// A scene's picture read back from its PNG, addressed in node space (x from
// the left, y up, one pixel a design point), to find what was painted where.

#include <algorithm>
#include <cstddef>
#include <string>

#include "2d/Image.h"
#include "base/Geometry.h"

namespace picture_reader {

struct Rgb {
    int r, g, b;
};

class PictureReader {
public:
    PictureReader() = default;
    explicit PictureReader(const std::string& path) : image_(engine::Image::createWithImageFile(path)) {}
    bool valid() const { return image_ != nullptr && image_->getData() != nullptr; }
    // The pixel covering node point (x + 0.5, y + 0.5).
    Rgb at(int x, int y) const {
        const int row = image_->getHeight() - 1 - y;
        const unsigned char* p = image_->getData() + (static_cast<std::size_t>(row) * image_->getWidth() + x) * 4;
        return Rgb{p[0], p[1], p[2]};
    }
    // The smallest rectangle (node space, whole pixels) holding every pixel of
    // the area that passes the test; empty when none does.
    template <typename Test>
    engine::Rect boundsOf(const engine::Rect& area, Test test, int* count = nullptr) const {
        int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, n = 0;
        for (int y = static_cast<int>(area.origin.y); y < static_cast<int>(area.origin.y + area.size.height); ++y) {
            for (int x = static_cast<int>(area.origin.x); x < static_cast<int>(area.origin.x + area.size.width); ++x) {
                if (!test(at(x, y))) continue;
                ++n;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        if (count) *count = n;
        if (maxX < 0) return engine::Rect();
        return engine::Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                    static_cast<float>(maxY - minY + 1));
    }

private:
    engine::Image* image_ = nullptr;
};

}  // namespace picture_reader
