#pragma once
// One named region of a texture: its rectangle on the texture, whether it is
// stored rotated, the offset of its trimmed centre and its untrimmed size.
// A frame is one thread's while it is built, then read on the GL thread; its
// reference count is atomic.

#include <string>

#include "base/Geometry.h"
#include "base/RefCounted.h"

namespace engine {

class Texture;

class SpriteFrame : public RefCounted {
public:
    // Autoreleased. The texture (retained) may be null: a frame known by
    // texture file only.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2(), const Size& originalSize = Size());
    static SpriteFrame* create(const std::string& textureFileName, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2(), const Size& originalSize = Size());

    ~SpriteFrame() override;

    // A zero original size stands for the rectangle's size.
    bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);
    bool init(const std::string& textureFileName, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture);
    // The texture's path, or the file name the frame was made with.
    const std::string& getTextureFileName() const { return textureFileName_; }

    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    // Pixels and points are the same on the headless view.
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

    // A new frame with the same texture and geometry. Autoreleased.
    SpriteFrame* clone() const;

private:
    Texture* texture_ = nullptr;
    std::string textureFileName_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
