#pragma once
// A sprite that maps its frame's pixel rectangle onto the quad exactly, where
// the engine's sprite moves every edge half a texel inwards. The world map's
// darkened tiles use it, so that neighbouring tiles meet without a seam.
//
// Created and used on the GL thread; owned like any sprite (autoreleased,
// held by its parent).

#include <string>

#include "2d/Sprite.h"

namespace engine {
class SpriteFrame;
}  // namespace engine

class NoStrenchingSprite : public engine::Sprite {
public:
    // The frame shown when a frame name is not in the sprite-frame cache.
    static constexpr const char* kFallbackFrameName = "UI_27.png";

    // Null for a null frame or a failed initialisation.
    static NoStrenchingSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    // The cache's frame of that name, else the fallback frame; null (with
    // "Invalid spriteFrameName: %s" in the assertion log) when neither is there.
    static NoStrenchingSprite* createWithSpriteFrameName(const std::string& name);

    ~NoStrenchingSprite() override;

protected:
    // The rectangle in points, times the content scale factor, over the
    // texture's pixel size (the batch's texture when drawn through one).
    void setTextureCoords(const engine::Rect& rectInPoints) override;
};
