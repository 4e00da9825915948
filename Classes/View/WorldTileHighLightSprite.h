#pragma once
// A world tile drawn with the diamond highlight: besides the incremental
// value, the diamond's centre ("diamond_center") and half-diagonals
// ("diamond_rect") in the sprite's own points.
// GL thread only; no lock.

#include "View/SingleEffectSprite.h"
#include "View/WorldTileHighLightEffect.h"

class WorldTileHighLightSprite : public SingleEffectSprite<WorldTileHighLightSprite, WorldTileHighLightEffect> {
public:
    WorldTileHighLightSprite() = default;

    // Tiles are made from a file or a frame name only.
    static WorldTileHighLightSprite* createWithSpriteFrame(engine::SpriteFrame* frame) = delete;

    void setCenter(const engine::Vec2& center);
    void setRect(const engine::Vec2& rect);
    const engine::Vec2& getCenter() const { return diamondCenter; }
    const engine::Vec2& getRect() const { return diamondRect; }

private:
    engine::Vec2 diamondCenter;
    engine::Vec2 diamondRect;
};
