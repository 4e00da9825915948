#pragma once
// A texture record: the file it came from and its pixel size. Nothing is
// decoded or uploaded; the size comes from a PNG's header, or from a file whose
// text is "{w,h}" (the headless stand-in of a compressed texture), else 0 x 0.
// A texture is made on one thread (the texture cache's under its lock), then
// read on the GL thread; its reference count is atomic.

#include <string>

#include "base/Geometry.h"
#include "base/RefCounted.h"

namespace engine {

class Texture : public RefCounted {
public:
    // Autoreleased; null when the file cannot be read.
    static Texture* createWithFile(const std::string& fullPath);
    // A texture of a given size, for textures made in memory. Autoreleased.
    static Texture* createWithSize(const std::string& key, int pixelsWide, int pixelsHigh);

    bool initWithFile(const std::string& fullPath);
    bool initWithSize(const std::string& key, int pixelsWide, int pixelsHigh);

    // The full path it was loaded from (the texture cache's key), or the key given.
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    // Pixels and points are the same on the headless view.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return getContentSize(); }

    // Sampling parameters as GL enum values; headless they are only kept.
    static constexpr unsigned kNearest = 0x2600;
    static constexpr unsigned kLinear = 0x2601;
    static constexpr unsigned kRepeat = 0x2901;
    static constexpr unsigned kClampToEdge = 0x812F;
    struct TexParams {
        unsigned minFilter = kLinear;
        unsigned magFilter = kLinear;
        unsigned wrapS = kClampToEdge;
        unsigned wrapT = kClampToEdge;
    };
    void setTexParameters(const TexParams& params) { params_ = params; }
    const TexParams& getTexParameters() const { return params_; }

    // The size a file's first bytes give: a PNG header, or a "{w,h}" text.
    // False when neither form is there (or a dimension is out of range).
    static bool readPixelSize(const std::string& header, int& wide, int& high);

private:
    std::string path_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    TexParams params_;
};

}  // namespace engine
