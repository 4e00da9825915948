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
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

NoStrenchingSprite* NoStrenchingSprite::createWithSpriteFrameName(const std::string& name) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame = cache.getSpriteFrameByName(name);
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
    if (texture == nullptr || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const float W = static_cast<float>(texture->getPixelsWide());
    const float H = static_cast<float>(texture->getPixelsHigh());
    engine::Quad& quad = quad_;
    if (isTextureRectRotated()) {
        float left = x / W, right = (x + height) / W, top = y / H, bottom = (y + width) / H;
        if (isFlippedX()) std::swap(top, bottom);
        if (isFlippedY()) std::swap(left, right);
        quad.bl.texCoords = engine::Vec2(left, top);
        quad.br.texCoords = engine::Vec2(left, bottom);
        quad.tl.texCoords = engine::Vec2(right, top);
        quad.tr.texCoords = engine::Vec2(right, bottom);
    } else {
        float left = x / W, right = (x + width) / W, top = y / H, bottom = (y + height) / H;
        if (isFlippedX()) std::swap(left, right);
        if (isFlippedY()) std::swap(top, bottom);
        quad.bl.texCoords = engine::Vec2(left, bottom);
        quad.br.texCoords = engine::Vec2(right, bottom);
        quad.tl.texCoords = engine::Vec2(left, top);
        quad.tr.texCoords = engine::Vec2(right, top);
    }
}
