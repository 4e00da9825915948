/*
 * Holds a texture region with one counted reference on its texture, or just a file name when no
 * texture is given. Both creation paths end in the same init, and clone goes through create before
 * restoring the name.
 */
#include "2d/SpriteFrame.h"

#include "2d/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(const std::string& textureFileName, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(textureFileName, rect, rotated, offset, originalSize);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    setTexture(texture);
    if (texture) textureFileName_ = texture->getPath();
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // With a 30x20 rectangle, a zero original size becomes 30x20, while 32x32 is kept as given.
    originalSize_ = (originalSize == Size()) ? rect.size : originalSize;
    return true;
}

bool SpriteFrame::init(const std::string& textureFileName, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    init(static_cast<Texture*>(nullptr), rect, rotated, offset, originalSize);
    textureFileName_ = textureFileName;
    return true;
}

void SpriteFrame::setTexture(Texture* texture) {
    if (texture == texture_) return;
    // The same texture returned early, so its count is unchanged; a new one is retained before the
    // old is released.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* copy = SpriteFrame::create(texture_, rect_, rotated_, offset_, originalSize_);
    // The texture's path alone would not do: a frame known by file only has no texture, and
    // setTexture does not update the name.
    if (copy) copy->textureFileName_ = textureFileName_;
    return copy;
}

}  // namespace engine
