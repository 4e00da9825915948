#pragma once
// One footprint trail between two view positions: a sprite that draws nothing
// itself, turned so that its x axis runs from the start to the end, holding
// the cells that show the prints end to end. The batch has no per-frame work;
// its speed, colour and fade switches reach the cells through its setters.
//
// GL thread only.

#include "2d/Sprite.h"
#include "base/Geometry.h"
#include "core/Color.h"

namespace engine {
class Texture;
}

class WorldFootprintBatchSprite : public engine::Sprite {
public:
    // The longest cell, in picture pixels.
    static constexpr int kMaxCellWidth = 15360;

    // Autoreleased; null when the footprint picture is missing or the sprite
    // cannot be initialised.
    static WorldFootprintBatchSprite* create(const engine::Vec2& start, const engine::Vec2& end, float trailHeight,
                                             float speed);

    ~WorldFootprintBatchSprite() override;
    void onExit() override;
    void setColor(const engine::Color3B& color) override;

    using engine::Sprite::init;
    bool init(engine::Texture* texture);

    // Nothing happens for a change below 0.001.
    void changeUpdatingSpeed(float newSpeed);
    // Handed to every cell; the batch keeps nothing.
    void setUseOpacity(int value);
    void setUseReverse(int value);

    const engine::Vec2& getStartPos() const { return startPos; }
    const engine::Vec2& getEndPos() const { return endPos; }
    float getDistance() const { return distance; }
    float getSpeed() const { return speed; }
    float getTrailScale() const { return scale; }
    float getHalfTextureWidth() const { return halfTextureWidth; }

protected:
    WorldFootprintBatchSprite(const engine::Vec2& start, const engine::Vec2& end, float trailHeight, float speed);

private:
    void addCell(int width, int x, int imageHeight);

    engine::Vec2 startPos;
    engine::Vec2 endPos;
    float distance = 0;
    float trailHeight = 0;
    float halfTextureWidth = 0;
    float speed = 0;
    float scale = 1;
};
