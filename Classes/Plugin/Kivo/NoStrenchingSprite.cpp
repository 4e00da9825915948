/*
 * Creates sprites from a frame or a frame name and maps their texture coordinates to the exact
 * borders of the region, after converting it from points to pixels.
 */
#include "Plugin/Kivo/NoStrenchingSprite.h"

#include <new>
#include <utility>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "base/Log.h"
#include "core/Director.h"

NoStrenchingSprite* NoStrenchingSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    auto* sprite = new (std::nothrow) NoStrenchingSprite();
    if (sprite == nullptr) return nullptr;
    if (!sprite->initWithSpriteFrame(frame)) {
        // Deleted directly, because the object has not yet been handed to the autorelease pool.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

NoStrenchingSprite* NoStrenchingSprite::createWithSpriteFrameName(const std::string& name) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame = cache.getSpriteFrameByName(name);
    // An unknown name falls back to a stock frame; the error is logged only when that is missing
    // too, and the null frame then gives a null sprite.
    if (frame == nullptr) frame = cache.getSpriteFrameByName(kFallbackFrameName);
    if (frame == nullptr) {
        engine::Log::error("Invalid spriteFrameName: %s", name.c_str());
        ENGINE_ASSERT_LOG();
    }
    return createWithSpriteFrame(frame);
}

NoStrenchingSprite::~NoStrenchingSprite() = default;

void NoStrenchingSprite::setTextureCoords(const engine::Rect& rectInPoints) {
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    const float x = rectInPoints.origin.x * scale;
    const float y = rectInPoints.origin.y * scale;
    const float width = rectInPoints.size.width * scale;
    const float height = rectInPoints.size.height * scale;
    engine::Texture* texture = coordsTexture();
    // Guards the divisions below; the coordinates set earlier are left as they were.
    if (texture == nullptr || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const float W = static_cast<float>(texture->getPixelsWide());
    const float H = static_cast<float>(texture->getPixelsHigh());
    // Edge to edge, no inset: the region's pixels are drawn unstretched.
    const bool rotated = isTextureRectRotated();
    // A rotated region lies on its side in the sheet, so width and height swap axes. At scale 2,
    // the rect (10, 20, 30, 40) becomes pixels (20, 40, 60, 80). In a 256 by 128 texture that
    // spans 20/256 to 80/256 across and 40/128 to 120/128 down; rotated, it spans 20/256 to
    // 100/256 and 40/128 to 100/128.
    mapTextureCoords(x / W, (x + (rotated ? height : width)) / W, y / H, (y + (rotated ? width : height)) / H);
}
